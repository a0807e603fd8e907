#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Finds, among many boxes, the ones near a place. Each is known by a small index that the caller chooses, and is of
/// one of a few kinds that a search can pick from.
class BoundsIndex {
 public:
  BoundsIndex();
  ~BoundsIndex();

  /// Adds the box, or moves it or changes its kind, which is below 32. Kind 0 is kept apart from the others, so that a
  /// search for it alone, or for the others alone, reads only what it looks for.
  void Place(int index, const Bounds& bounds, int kind = 0);
  void Remove(int index);
  bool Has(int index) const;
  /// Appends, each once and in no particular order, every box of the kinds in the mask (bit 0 for kind 0) that
  /// overlaps the bounds, touching included.
  void Collect(const Bounds& bounds, uint32_t kinds, std::vector<int>& indices) const;

 private:
  struct Grid;
  /// Where each index lies.
  struct Leaf;

  /// By index.
  std::vector<Leaf> leaves;
  /// By level, finest first.
  std::vector<Grid> grids;
  /// The boxes too large or too far out for any grid.
  std::vector<int> listed;
};

}  // namespace engine
