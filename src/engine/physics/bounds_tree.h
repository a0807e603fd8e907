#pragma once

#include <memory>
#include <vector>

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
  /// Appends every box that overlaps the bounds, and perhaps some that are merely close, in no particular order.
  void Collect(const Bounds& bounds, std::vector<int>& indices) const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree;
};

}  // namespace engine
