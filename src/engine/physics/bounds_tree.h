#pragma once

#include <memory>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"

namespace engine {

/// Finds, among many moving boxes, the ones near a place. Each is known by a small index that the caller chooses.
class BoundsTree {
 public:
  BoundsTree();
  ~BoundsTree();

  /// Adds the box, or moves it.
  void Place(int index, const Bounds& bounds);
  void Remove(int index);
  bool Has(int index) const;
  /// Appends every box that overlaps the bounds, and perhaps some that are merely close, in no particular order.
  void Collect(const Bounds& bounds, std::vector<int>& indices) const;
  /// Calls `visit` with the indices of each box of this tree and each of the other that overlap, and perhaps of some
  /// that are merely close, in no particular order. One walk of both trees is far cheaper than a search for each box.
  void CollectPairs(const BoundsTree& other, FunctionRef<void(int, int)> visit) const;
  /// The same within this tree: each two boxes once, and no box with itself.
  void CollectPairs(FunctionRef<void(int, int)> visit) const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree;
};

}  // namespace engine
