/*
 * Logs draws from seeded generators, to be compared by eye.
 */
#include "dungeon/debug/random_test.h"

#include "dungeon/layout/subtractive_random.h"

namespace dungeon {
namespace {

constexpr int kDraws = 10;
constexpr int kDie = 7;

// Scales a draw to a fraction of the `int32_t` range, multiplies and truncates: half the range
// with `count` 7 gives 3.5, so 3.
int Below(SubtractiveRandom& random, int count) {
  return static_cast<int>(random.Next() * (1.0 / std::numeric_limits<int32_t>::max()) * count);
}

}  // namespace

REGISTER_TYPE(RandomTest, Component);

void RandomTest::Describe(Type<RandomTest>& type) {
  type.Fields<&RandomTest::seed>();
  type.Methods<&RandomTest::TestA, &RandomTest::TestB>();
}

void RandomTest::TestA() {
  SubtractiveRandom random(seed);
  for (int draw = 0; draw < kDraws; ++draw) {
    Log::Info("{}", draw % 2 == 0 ? random.Next() : Below(random, kDie));
  }
}

void RandomTest::TestB() {
  // Separate generators, so the order in which the arguments below are evaluated cannot change the
  // output.
  SubtractiveRandom first(seed), second(seed);
  for (int draw = 0; draw < kDraws; ++draw) Log::Info("{} {}", first.Next(), second.Next());
}

}  // namespace dungeon
