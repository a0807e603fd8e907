/*
 * Turns a seed into a repeatable sequence: the constructor fills and mixes a table, and each Next
 * replaces one entry by its difference from another and returns it.
 */
#include "dungeon/layout/subtractive_random.h"

#include <cstdlib>
#include <limits>

namespace dungeon {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kGoldenDigits = 161803398;
constexpr int kWarmUpPasses = 4;

/// Large seeds overflow here, and the sequence relies on the wrap.
int32_t Minus(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} - b); }
int32_t Lifted(int32_t value) { return value < 0 ? value + kModulus : value; }

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  // The smallest int32 has no positive counterpart, so its magnitude is taken as kModulus.
  int32_t previous = kGoldenDigits - (seed < -kModulus ? kModulus : std::abs(seed));
  int32_t next = 1;
  words[kLags] = previous;
  for (int i = 1; i < kLags; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 fills each slot but 55 once: 21, 42, 8 and so
    // on.
    const int slot = 21 * i % kLags;
    words[slot] = next;
    next = Lifted(Minus(previous, next));
    previous = words[slot];
  }
  for (int pass = 0; pass < kWarmUpPasses; ++pass) {
    for (int i = 1; i <= kLags; ++i) words[i] = Lifted(Minus(words[i], words[1 + (i + 30) % kLags]));
  }
}

int32_t SubtractiveRandom::Next() {
  first = first % kLags + 1;
  second = second % kLags + 1;
  const int32_t difference = Minus(words[first], words[second]);
  // The result must stay below kModulus, so that one value is lowered by 1.
  return words[first] = difference == kModulus ? kModulus - 1 : Lifted(difference);
}

}  // namespace dungeon
