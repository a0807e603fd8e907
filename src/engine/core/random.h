#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  uint32_t Bits();
  /// Excludes `max`; equal bounds give that bound.
  int Range(int min, int max);
  /// Includes both ends.
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  uint64_t state;
};

/// A stream of its own for what is only drawn. It is seeded at its first use by the place that it is given then, so
/// that copies that stand apart draw apart, and the same place draws the same in every run.
class LooksStream {
 public:
  RandomStream& At(Vec3 place);

 private:
  std::optional<RandomStream> stream;
};

/// The stream that all gameplay shares, seeded by the Host. What is only drawn keeps a stream of its own, so that
/// taking a picture never changes a run.
namespace Random {

RandomStream& Shared();
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline float Value() { return Shared().Value(); }
inline Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }

}  // namespace Random

}  // namespace engine
