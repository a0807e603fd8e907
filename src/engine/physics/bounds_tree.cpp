#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>

namespace engine {
namespace {

/// Room that a box is given once it has moved, so that its next few moves leave the tree alone: some all round, and
/// more ahead, as far as a few more moves like its last would take it.
constexpr float kSlack = 0.1f;
constexpr float kMovesAhead = 8;
constexpr float kLongestLead = 1;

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

// Boxes that have never moved, such as walls and floors, are kept apart from those that have. A tree that mixes a
// floor's box with a crowd's has upper boxes as large as the floor, and every search goes down most of them.
struct BoundsTree::Tree {
  struct Leaf {
    btDbvtNode* node = nullptr;
    Vec3 center{};
    bool hasMoved = false;
  };

  btDbvt settled;
  btDbvt moved;
  std::vector<Leaf> leaves;
  btNodeStack stack;
};

BoundsTree::BoundsTree() : tree(std::make_unique<Tree>()) {}
BoundsTree::~BoundsTree() = default;

void BoundsTree::Place(int index, const Bounds& bounds) {
  if (index >= std::ssize(tree->leaves)) tree->leaves.resize(index + 1);
  Tree::Leaf& leaf = tree->leaves[index];
  const Vec3 move = bounds.center - std::exchange(leaf.center, bounds.center);
  btDbvtVolume volume = ToVolume(bounds);
  if (!leaf.node) {
    leaf.node = tree->settled.insert(volume, nullptr);
    leaf.node->dataAsInt = index;
    return;
  }
  if (leaf.node->volume.Contain(volume)) return;
  const Vec3 lead = ClampLength(move * kMovesAhead, kLongestLead);
  volume.Expand({kSlack, kSlack, kSlack});
  volume.SignedExpand({lead.x, lead.y, lead.z});
  if (leaf.hasMoved) return tree->moved.update(leaf.node, volume);
  tree->settled.remove(leaf.node);
  leaf.hasMoved = true;
  leaf.node = tree->moved.insert(volume, nullptr);
  leaf.node->dataAsInt = index;
}

void BoundsTree::Remove(int index) {
  if (!Has(index)) return;
  Tree::Leaf& leaf = tree->leaves[index];
  (leaf.hasMoved ? tree->moved : tree->settled).remove(leaf.node);
  leaf = {};
}

bool BoundsTree::Has(int index) const { return index < std::ssize(tree->leaves) && tree->leaves[index].node; }

void BoundsTree::CollectPairs(const BoundsTree& other, FunctionRef<void(int, int)> visit) const {
  PairCollector collector(visit);
  for (const btDbvt* mine : {&tree->settled, &tree->moved}) {
    for (const btDbvt* theirs : {&other.tree->settled, &other.tree->moved}) {
      tree->settled.collideTT(mine->m_root, theirs->m_root, collector);
    }
  }
}

void BoundsTree::CollectPairs(FunctionRef<void(int, int)> visit) const {
  PairCollector collector(visit);
  btDbvt& settled = tree->settled;
  settled.collideTT(settled.m_root, settled.m_root, collector);
  settled.collideTT(tree->moved.m_root, tree->moved.m_root, collector);
  settled.collideTT(tree->moved.m_root, settled.m_root, collector);
}

void BoundsTree::Collect(const Bounds& bounds, std::vector<int>& indices) const {
  Collector collector(indices);
  const btDbvtVolume volume = ToVolume(bounds);
  for (const btDbvt* nodes : {&tree->settled, &tree->moved}) {
    nodes->collideTVNoStackAlloc(nodes->m_root, volume, tree->stack, collector);
  }
}

}  // namespace engine
