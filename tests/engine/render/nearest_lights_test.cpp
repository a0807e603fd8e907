#include "engine/render/device/nearest_lights.h"

#include <gmock/gmock.h>

namespace engine::gl {
namespace {

using testing::ElementsAre;

/// Pools on the x axis, each at `x` with its range.
std::vector<LightPool> Pools(const std::vector<std::pair<float, float>>& xAndRange, float intensity = 1) {
  std::vector<LightPool> pools;
  for (const auto& [x, range] : xAndRange) {
    pools.push_back({.position = {x, 0, 0}, .range = range, .color = kWhite, .intensity = intensity});
  }
  return pools;
}

/// Where the chosen pools stand on the x axis, nearest first, for a box of 2 metres around `middle`.
std::vector<float> Chosen(NearestLights& lights, Vec3 middle = {}) {
  NearestLights::Packed packed;
  const int count = lights.Choose({middle, Vec3(1)}, packed);
  std::vector<float> shown;
  for (int i = 0; i < count; ++i) shown.push_back(packed[2 * i].x);
  for (int i = count; i < NearestLights::kMost; ++i) EXPECT_EQ(packed[2 * i], Vec4{}) << "an unused place";
  return shown;
}

std::vector<float> Chosen(const std::vector<std::pair<float, float>>& xAndRange) {
  NearestLights lights;
  lights.Reset(Pools(xAndRange));
  return Chosen(lights);
}

TEST(NearestLightsTest, TheNearestInShareOfTheirRangeComeFirstTiesByPlaceAndAtMostEight) {
  // 1 metre beyond the box's face: at range 2 half the range away, at range 4 a quarter, at range 1 out of reach.
  EXPECT_THAT(Chosen({{2, 2}, {-2, 4}, {3, 1}}), ElementsAre(-2, 2));
  EXPECT_THAT(Chosen({{0.5f, 1}, {5, 3}}), ElementsAre(0.5f)) << "one inside the box, and one short of it";
  EXPECT_THAT(Chosen({{3, 2}, {-3, 2}, {2, 2}}), ElementsAre(2)) << "exactly at its range, a pool gives no light";
  EXPECT_THAT(Chosen({{2, 4}, {-2, 4}, {0, 9}, {2.5f, 4}}), ElementsAre(0, 2, -2, 2.5f));

  std::vector<std::pair<float, float>> many;
  for (const float x : {2.0f, 1.9f, 1.8f, 1.7f, 1.6f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f, -1.5f}) many.emplace_back(x, 4);
  EXPECT_THAT(Chosen(many), ElementsAre(1.1f, 1.2f, 1.3f, 1.4f, 1.5f, -1.5f, 1.6f, 1.7f));
  EXPECT_THAT(Chosen({}), ElementsAre());
}

TEST(NearestLightsTest, APoolIsPackedWithItsReachAndItsColourInLinearLight) {
  NearestLights lights;
  const LightPool pool{.position = {1, 2, 0}, .range = 4, .color = {0.5f, 1, 0}, .intensity = 2};
  lights.Reset(std::span(&pool, 1));
  NearestLights::Packed packed;
  ASSERT_EQ(lights.Choose({{}, Vec3(1)}, packed), 1);
  EXPECT_EQ(packed[0], Vec4(1, 2, 0, 0.25f));
  EXPECT_EQ(packed[1], Vec4(0.5f, 2, 0, 0));
}

// What is chosen for bounds is kept from list to list, so each kind of change must reach the next choice.
TEST(NearestLightsTest, AChoiceKeptForBoundsThatComeAgainFollowsEveryChangeOfThePools) {
  NearestLights lights;
  lights.Reset(Pools({{2, 2}, {-2, 4}}));
  EXPECT_THAT(Chosen(lights), ElementsAre(-2, 2));
  lights.Reset({});
  EXPECT_THAT(Chosen(lights), ElementsAre()) << "a list without pools";
  lights.Reset(Pools({{2, 2}, {-2, 4}}, 3));
  NearestLights::Packed packed;
  lights.Choose({{}, Vec3(1)}, packed);
  EXPECT_EQ(packed[1], Vec4(3, 3, 3, 0)) << "a stronger light";

  lights.Reset(Pools({{1.5f, 2}, {-2, 4}}));
  EXPECT_THAT(Chosen(lights), ElementsAre(1.5f, -2)) << "a pool that moved nearer";
  lights.Reset(Pools({{1.5f, 1}, {-2, 4}}));
  EXPECT_THAT(Chosen(lights), ElementsAre(-2, 1.5f)) << "a pool whose reach shrank";
  lights.Reset(Pools({{-2, 4}, {1.5f, 1}}));
  EXPECT_THAT(Chosen(lights), ElementsAre(-2, 1.5f)) << "pools that changed places in the list";
  lights.Reset(Pools({{-2, 4}, {1.5f, 1}, {6, 2}}));
  EXPECT_THAT(Chosen(lights), ElementsAre(-2, 1.5f));
  EXPECT_THAT(Chosen(lights, {4, 0, 0}), ElementsAre(6)) << "a mesh that moved into another pool's reach";

  // More bounds than choices are kept, twice over: each is given its own, never another's.
  const std::vector<LightPool> row = Pools({{-8, 3}, {-4, 2}, {0, 5}, {3, 1}, {7, 4}});
  lights.Reset(row);
  for (int pass = 0; pass < 2; ++pass) {
    for (int step = 0; step < 400; ++step) {
      const Vec3 middle{-10 + 0.05f * float(step), 0, 0};
      NearestLights fresh;
      fresh.Reset(row);
      ASSERT_EQ(Chosen(lights, middle), Chosen(fresh, middle)) << "at " << middle.x;
    }
  }
}

}  // namespace
}  // namespace engine::gl
