#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Copies of matrices that stay where they are until the next Clear, such as the poses that one picture draws: a span
/// of them outlives whatever it was copied from, and the memory is kept for the next picture.
class KeptMatrices {
 public:
  std::span<const Mat4> Keep(std::span<const Mat4> matrices);
  void Clear();

 private:
  /// Each is filled only up to the capacity it was given, so that nothing in it ever moves.
  std::vector<std::vector<Mat4>> blocks;
  size_t filling = 0;
};

}  // namespace engine
