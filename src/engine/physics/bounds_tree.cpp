#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>

namespace engine {
namespace {

/// Room that a box is given once it has moved, so that its next few moves leave the tree alone.
constexpr float kSlack = 0.4f;

btDbvtVolume ToVolume(const Bounds& bounds) {
  return btDbvtVolume::FromCE({bounds.center.x, bounds.center.y, bounds.center.z},
                              {bounds.extents.x, bounds.extents.y, bounds.extents.z});
}

struct Collector : btDbvt::ICollide {
  explicit Collector(std::vector<int>& indices) : indices(indices) {}
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { indices.push_back(leaf->dataAsInt); }

  std::vector<int>& indices;
};

struct PairCollector : btDbvt::ICollide {
  explicit PairCollector(FunctionRef<void(int, int)> visit) : visit(visit) {}
  using ICollide::Process;
  void Process(const btDbvtNode* leaf, const btDbvtNode* otherLeaf) override {
    visit(leaf->dataAsInt, otherLeaf->dataAsInt);
  }

  FunctionRef<void(int, int)> visit;
};

}  // namespace

struct BoundsTree::Tree {
  btDbvt nodes;
  std::vector<btDbvtNode*> leaves;
  btNodeStack stack;
};

BoundsTree::BoundsTree() : tree(std::make_unique<Tree>()) {}
BoundsTree::~BoundsTree() = default;

void BoundsTree::Place(int index, const Bounds& bounds) {
  if (index >= std::ssize(tree->leaves)) tree->leaves.resize(index + 1);
  btDbvtVolume volume = ToVolume(bounds);
  if (btDbvtNode*& leaf = tree->leaves[index]) {
    tree->nodes.update(leaf, volume, kSlack);
  } else {
    leaf = tree->nodes.insert(volume, nullptr);
    leaf->dataAsInt = index;
  }
}

void BoundsTree::Remove(int index) {
  if (index >= std::ssize(tree->leaves) || !tree->leaves[index]) return;
  tree->nodes.remove(std::exchange(tree->leaves[index], nullptr));
}

bool BoundsTree::Has(int index) const { return index < std::ssize(tree->leaves) && tree->leaves[index]; }

void BoundsTree::CollectPairs(const BoundsTree& other, FunctionRef<void(int, int)> visit) const {
  PairCollector collector(visit);
  tree->nodes.collideTT(tree->nodes.m_root, other.tree->nodes.m_root, collector);
}

void BoundsTree::CollectPairs(FunctionRef<void(int, int)> visit) const {
  PairCollector collector(visit);
  tree->nodes.collideTT(tree->nodes.m_root, tree->nodes.m_root, collector);
}

void BoundsTree::Collect(const Bounds& bounds, std::vector<int>& indices) const {
  Collector collector(indices);
  tree->nodes.collideTVNoStackAlloc(tree->nodes.m_root, ToVolume(bounds), tree->stack, collector);
}

}  // namespace engine
