#include "engine/render/device/nearest_lights.h"

#include <gmock/gmock.h>

namespace engine::gl {
namespace {

/// The pools that shine on a box of 2 metres at the origin, by their ranges: each stands on the x axis at `x`.
std::vector<float> Chosen(const std::vector<std::pair<float, float>>& xAndRange) {
  std::vector<LightPool> pools;
  for (const auto& [x, range] : xAndRange) pools.push_back({.position = {x, 0, 0}, .range = range, .color = kWhite});
  NearestLights lights;
  lights.Reset(pools);
  NearestLights::Packed packed;
  const int count = lights.Choose({{}, Vec3(1)}, packed);
  std::vector<float> shown;
  for (int i = 0; i < count; ++i) shown.push_back(packed[2 * i].x);
  for (int i = count; i < NearestLights::kMost; ++i) EXPECT_EQ(packed[2 * i], Vec4{}) << "an unused place";
  return shown;
}

TEST(NearestLightsTest, TheNearestInShareOfTheirRangeComeFirstTiesByPlaceAndAtMostEight) {
  using testing::ElementsAre;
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

}  // namespace
}  // namespace engine::gl
