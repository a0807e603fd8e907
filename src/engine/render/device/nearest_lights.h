#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/atmosphere.h"

namespace engine::gl {

/// The pools of light that one list holds, packed once as the shaders take them, and the nearest of them to a mesh.
class NearestLights {
 public:
  /// The most that shine on one mesh.
  static constexpr int kMost = 8;
  /// Pairs: a pool's position and 1 / range, then its colour.
  using Packed = std::array<Vec4, 2 * kMost>;

  void Reset(std::span<const LightPool> all);
  /// Fills `packed` with the pools that reach the bounds, the nearest first, and tells how many. Nearness is the share
  /// of its range that a pool's light travels to the bounds; ties go by place in the list.
  int Choose(const Bounds& bounds, Packed& packed) const;

 private:
  struct Pool {
    Vec3 position;
    float range = 0;
    /// Its pair in Packed.
    Vec4 place, shine;
  };

  std::vector<Pool> pools;
};

}  // namespace engine::gl
