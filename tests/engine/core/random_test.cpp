/*
 * Tests the limits of RandomStream::Range on a narrow, an empty and a nearly full range.
 */
#include "engine/core/random.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(RandomTest, AnIntegerRangeExcludesItsTop) {
  RandomStream stream(5);
  std::set<int> drawn;
  for (int draw = 0; draw < 200; ++draw) drawn.insert(stream.Range(-2, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1));
  EXPECT_EQ(stream.Range(3, 3), 3);
  // The width of this range, 2^32 - 1, does not fit an int.
  EXPECT_LT(stream.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

}  // namespace
}  // namespace engine
