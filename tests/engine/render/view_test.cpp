/*
 * Checks how a Frustum tells the sides that a box reaches beyond, and that asking about those
 * sides alone gives the same answer as asking about them all.
 */
#include "engine/render/view.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <set>

namespace engine {
namespace {

// What draws many pieces within one box asks each only about the sides that the box reaches beyond.
TEST(FrustumTest, TellsWhichSidesABoxReachesBeyondAndSeesWhatLiesWithinItByThoseAlone) {
  const Frustum frustum(glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, -10.0f, 10.0f));
  EXPECT_EQ(frustum.Crossed({Vec3(0), Vec3(9.9f)}), 0);
  EXPECT_EQ(std::popcount(frustum.Crossed({Vec3(0), Vec3(11)})), 6);
  std::set<Frustum::Sides> eachSide;
  for (const Vec3 side : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    const std::string name = fmt::format("{} {} {}", side.x, side.y, side.z);
    EXPECT_EQ(frustum.Crossed({side * 6.9f, Vec3(3)}), 0) << name;
    // 6.9 + 3 = 9.9 stays within the side at 10, while 8 + 3 = 11 passes it, and no other.
    const Frustum::Sides crossed = frustum.Crossed({side * 8.0f, Vec3(3)});
    EXPECT_EQ(std::popcount(crossed), 1) << name;
    eachSide.insert(crossed);
    // Their nearest faces lie at 9.9 and 10.3, just within the side and just beyond.
    const Bounds inside{side * 10.4f, Vec3(0.5f)}, outside{side * 10.8f, Vec3(0.5f)};
    EXPECT_TRUE(frustum.Sees(inside, crossed) && frustum.Sees(inside)) << name;
    EXPECT_FALSE(frustum.Sees(outside, crossed) || frustum.Sees(outside)) << name;
  }
  EXPECT_EQ(eachSide.size(), 6u);
}

}  // namespace
}  // namespace engine
