/*
 * Checks the index against a plain list of the same boxes. Boxes makes one random change at a time
 * to both, and after each change a random search must give the same result from the index as from
 * testing every box in the list. The random numbers have a fixed seed, so a failing round comes up
 * again on the next run.
 */
#include "engine/physics/bounds_index.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <random>

namespace engine {
namespace {

/// Boxes of every size the index sorts apart: crumbs, characters, walls, floors, and some too far out or too large for
/// any grid, wandering, growing and changing kind, some of them taken away and put back.
class Boxes {
 public:
  static constexpr int kCount = 300;

  float Number(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
  // Braces draw x, y and z in that order, which the arguments of an ordinary call would not
  // guarantee.
  Vec3 Point(float low, float high) { return {Number(low, high), Number(low, high), Number(low, high)}; }
  int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }

  Bounds Next() {
    const float sizes[] = {0.01f, 0.5f, 3, 40, 600, 5000};
    const float size = sizes[Pick(std::size(sizes))];
    // One box in twenty may lie up to 3000 km out, the others within 400 m. Heights are a
    // twentieth of that, so most boxes share a band 40 m high, as in a level.
    const float reach = Pick(20) == 0 ? 3e6f : 400;
    return {Point(-reach, reach) * Vec3(1, 0.05f, 1), Point(0, size)};
  }

  /// Keeps what the index should hold beside it.
  void Change(BoundsIndex& index) {
    const int box = Pick(kCount);
    // One change in six takes a box away, whether or not it is in the index at the time.
    if (Pick(6) == 0) {
      index.Remove(box);
      placed[box].reset();
      return;
    }
    Bounds bounds = Next();
    // Most moves are small.
    if (placed[box] && Pick(4) != 0) bounds = {placed[box]->bounds.center + Point(-1, 1), placed[box]->bounds.extents};
    // Placing a box that is already there moves it and may change its kind.
    placed[box] = Placed{bounds, Pick(3)};
    index.Place(box, bounds, placed[box]->kind);
  }

  std::vector<int> Overlapping(const Bounds& bounds, uint32_t kinds) const {
    std::vector<int> found;
    for (int box = 0; box < kCount; ++box) {
      // Bit n of the mask asks for kind n: a mask of 5 wants kinds 0 and 2.
      if (placed[box] && (kinds >> placed[box]->kind & 1) && placed[box]->bounds.Overlaps(bounds)) found.push_back(box);
    }
    return found;
  }

 private:
  struct Placed {
    Bounds bounds;
    int kind = 0;
  };

  std::mt19937 random{11};
  std::array<std::optional<Placed>, kCount> placed;
};

TEST(BoundsIndexTest, FindsEachOverlappingBoxOfTheWantedKindsOnce) {
  BoundsIndex index;
  Boxes boxes;
  for (int round = 0; round < 3000; ++round) {
    boxes.Change(index);
    const Bounds searched = boxes.Next();
    // From 1 to 7: each mix of the three kinds except none at all.
    const uint32_t kinds = 1 + boxes.Pick(7);
    std::vector<int> found;
    index.Collect(searched, kinds, found);
    // The index promises no order, while the list is searched in ascending order. Duplicates
    // survive the sorting, so a box found twice fails the comparison.
    std::ranges::sort(found);
    ASSERT_EQ(found, boxes.Overlapping(searched, kinds)) << round;
  }
}

TEST(BoundsIndexTest, BoxesThatTouchOrReachEverywhereAreFoundAndThoseThatAreNoNumberAreNot) {
  BoundsIndex index;
  // This box ends at x = 2 and z = 2, just where the search box around (3, 0, 3) begins; touching
  // counts as overlapping.
  index.Place(0, {{1, 0, 1}, {1, 1, 1}});
  index.Place(1, {{0, std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1, 1}});
  index.Place(2, {{0, 0, 0}, Vec3(std::numeric_limits<float>::infinity())});
  std::vector<int> found;
  index.Collect({{3, 0, 3}, {1, 1, 1}}, 1, found);
  std::ranges::sort(found);
  EXPECT_EQ(found, std::vector<int>({0, 2}));
  found.clear();
  // A search that is no number finds nothing, not even the box that reaches everywhere.
  index.Collect({{0, std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1, 1}}, 1, found);
  EXPECT_TRUE(found.empty());
  index.Remove(0);
  EXPECT_FALSE(index.Has(0));
  EXPECT_TRUE(index.Has(2));
}

}  // namespace
}  // namespace engine
