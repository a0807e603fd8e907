/*
 * Tests how OrderedMap reuses the places of removed entries and how a walk copes with changes.
 */
#include "engine/core/ordered_map.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(OrderedMapTest, ANewKeyTakesThePlaceOfTheEntryRemovedLast) {
  OrderedMap<std::string, int> map{{"d", 1}, {"c", 2}, {"b", 3}, {"a", 4}};
  map.Remove("d");
  map.Remove("b");
  // The place of b was freed last, so x takes it; y takes that of d, and z goes to the end.
  for (const char* key : {"x", "y", "z"}) map[key] = 0;
  EXPECT_THAT(map.Keys(), testing::ElementsAre("y", "c", "x", "a", "z"));
  EXPECT_THROW(map.Add("c", 9), std::invalid_argument);
  EXPECT_EQ(map.At("c"), 2);
}

TEST(OrderedMapTest, ItMayChangeWhileItIsWalked) {
  OrderedMap<int, int> map{{1, 1}, {2, 2}, {3, 3}};
  int sum = 0;
  for (const auto& [key, value] : map) {
    sum += value;
    // The walk skips 2 and still reaches the new 4: 1 + 3 + 40 = 44.
    if (key == 1) map.Add(4, 40), map.Remove(2);
    map.Remove(key);
  }
  EXPECT_EQ(sum, 44);
  EXPECT_TRUE(map.IsEmpty());
}

}  // namespace
}  // namespace engine
