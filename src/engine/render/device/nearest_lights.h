#pragma once

#include <array>
#include <cstdint>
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
  int Choose(const Bounds& bounds, Packed& packed);

 private:
  struct Pool {
    Vec3 position;
    float range = 0;
    /// Its pair in Packed.
    Vec4 place, shine;
  };
  /// Bit for bit.
  using Key = std::array<uint32_t, 6>;
  /// The pools chosen for bounds, by their places in the list.
  struct Choice {
    /// That of the pools' places and reaches for which it was chosen; 0 for none.
    uint64_t generation = 0;
    Key bounds{};
    int count = 0;
    std::array<uint32_t, kMost> pools{};
  };

  void ChooseAnew(const Bounds& bounds, Choice& choice) const;

  /// Most meshes and all the pools of a fight stand still, so a choice is kept for bounds that come again while the
  /// pools stand where they stood, reach as far and keep their places; only their colours and strengths change. The
  /// lists without pools that are painted between the world's leave it alone.
  static constexpr size_t kKept = 128;

  std::vector<Pool> pools;
  /// The places and reaches that the kept choices were made for.
  std::vector<std::array<uint32_t, 4>> layout;
  uint64_t generation = 1;
  std::array<Choice, kKept> kept;
};

}  // namespace engine::gl
