#pragma once

#include <array>
#include <cstdint>

namespace dungeon {

/// Knuth's subtractive generator. Stored runs depend on every bit of its output.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);

  /// From 0 up to, but without, the largest 32-bit integer.
  int32_t Next();

 private:
  static constexpr int kLags = 55;

  /// Counted from 1.
  std::array<int32_t, kLags + 1> words{};
  int first = 0;
  int second = 21;
};

}  // namespace dungeon
