/*
 * Tests SlideCharacter on its own, with no scene around it. A Yard holds the barriers and the
 * position of the feet; each Move slides a capsule 1.8 m tall through them and adds the
 * displacement that was possible, so errors build up over many moves as they would in play.
 * Expected positions come from the capsule's radius of 0.4 m.
 */
#include "engine/physics/character_motion.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace engine {
namespace {

constexpr float kRadius = 0.4f;

Volume CapsuleAt(Vec3 feet) { return Volume::Capsule(feet + kUp * 0.9f, kRadius, 1.8f); }

struct Yard {
  // The floor's top is at y = 0, so feet at rest have a height of zero.
  Yard() { AddBox({0, -0.05f, 0}, {300, 0.05f, 300}); }
  void AddBox(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation) {
    barriers.push_back({Volume::Box(center, halfExtents, rotation)});
  }
  Contacts Move(Vec3 displacement) {
    const CharacterMotion motion = SlideCharacter(CapsuleAt(feet), displacement, barriers);
    feet += motion.displacement;
    return motion.contacts;
  }

  std::vector<Barrier> barriers;
  Vec3 feet{};
};

TEST(CharacterMotionTest, SlidesAlongManyBoxesWithoutLosingSpeed) {
  for (const float yaw : {0.0f, 90.0f, 33.0f}) {
    for (const Vec2 step : {Vec2(0.07f, 0.07f), Vec2(0.1f, 0.002f), Vec2(0.013f, 0.1f), Vec2(0.9f, 0.5f)}) {
      const Quat turn = Yaw(yaw);
      const Vec3 origin(120, 0, -90), along = turn * kRight, into = turn * kForward;
      Yard yard;
      // The Yard's own floor goes, so that the capsule walks over the seams of the row of boxes
      // below.
      yard.barriers.clear();
      for (int i = -1; i < 24; ++i) {
        // The wall's face is exactly one radius from the path, so the capsule touches it from the
        // start. The boxes meet at every metre, where an inner edge could catch the capsule.
        yard.AddBox(origin + turn * Vec3(i, 1.2f, kRadius + 0.5f), {0.5f, 1.2f, 0.5f}, turn);
        yard.AddBox(origin + turn * Vec3(i, -0.5f, 0), {0.5f, 0.5f, 2}, turn);
      }
      yard.feet = origin;
      for (float gone = 0; gone < 20; gone += step.x) {
        const Vec3 before = yard.feet;
        const Contacts contacts = yard.Move(along * step.x + into * step.y - kUp * 0.16f);
        // The part of the step along the wall must survive whole: pushing into the wall or the
        // floor costs no speed.
        ASSERT_NEAR(glm::dot(yard.feet - before, along), step.x, glm::length(step) * 0.01f) << yaw << " at " << gone;
        ASSERT_NEAR(glm::dot(yard.feet - origin, into), 0, 0.003f);
        ASSERT_NEAR(yard.feet.y, 0, 0.002f);
        ASSERT_EQ(contacts, (Contacts{.sides = true, .below = true}));
      }
    }
  }
}

TEST(CharacterMotionTest, NeverLeavesASharpCorneredPenAtAnyStepLength) {
  // The walls meet at about 17 degrees in the corner at x = -6, far too narrow for the capsule,
  // which gets wedged between two of them.
  const Vec3 corners[] = {{-6, 0, 0}, {6, 0, -1.5f}, {6, 0, 2}};
  Yard yard;
  for (int i = 0; i < 3; ++i) {
    const Vec3 from = corners[i], to = corners[(i + 1) % 3];
    yard.AddBox((from + to) / 2.0f + kUp, {0.02f, 1, glm::distance(from, to) / 2}, LookRotation(to - from));
  }
  std::mt19937 random(3);
  for (const float length : {0.0005f, 0.01f, 0.1f, 0.39f, 1.0f, 10.0f, 1000.0f}) {
    for (int round = 0; round < 300; ++round) {
      const Vec3 step = Yaw(random() % 360) * kForward * length;
      // The downward part alternates between the step's length and 10 m, so the walls are met at
      // both shallow and steep angles.
      for (int push = 0; push < 8; ++push) yard.Move(step - kUp * (push % 2 ? 10 : length));
      ASSERT_NEAR(yard.feet.y, 0, 0.002f);
      for (int i = 0; i < 3; ++i) {
        const Vec3 inward = glm::cross(Normalized(corners[(i + 1) % 3] - corners[i]), kUp);
        // The distance is taken from the wall's middle line. A capsule that touches the face is at
        // 0.42, since the wall is 0.02 thick to either side, so the check leaves that much slack.
        ASSERT_GT(glm::dot(yard.feet - corners[i], inward), kRadius) << length;
      }
    }
  }
}

TEST(CharacterMotionTest, ReportsTheSideOfEachContact) {
  Yard yard;
  yard.AddBox({2, 1, 0}, {0.5f, 1, 5});
  yard.AddBox({0, 3.5f, 0}, {5, 0.5f, 5});
  // Standing on the floor is no contact by itself; only a move that is held up reports one.
  EXPECT_EQ(yard.Move({0.5f, 0, 0}), Contacts{});
  EXPECT_TRUE(yard.Move({5, 0, 0}).SidesOnly());
  // The box's face is at x = 1.5, less the radius of 0.4.
  EXPECT_NEAR(yard.feet.x, 1.1f, 0.001f);
  EXPECT_EQ(yard.Move({0, 5, 0}), Contacts{.above = true});
  // The ceiling is at y = 3, less the height of 1.8. The capsule still touches the wall on its way
  // up, but moving along it is not reported.
  EXPECT_NEAR(yard.feet.y, 1.2f, 0.001f);
  EXPECT_EQ(yard.Move({0, -10, 0}), Contacts{.below = true});
  EXPECT_NEAR(yard.feet.y, 0, 0.001f);
}

TEST(CharacterMotionTest, WalksOverASillButNotOverALowCrate) {
  Yard yard;
  yard.AddBox({2, 0, 0}, {0.5f, 0.05f, 5});
  yard.AddBox({6, 0, 0}, {0.5f, 0.3f, 5});
  for (int frame = 0; frame < 200; ++frame) yard.Move({0.07f, -0.16f, 0});
  // The sill's top is at 0.05 and lets the round foot ride up; the crate's is at 0.3. The foot's
  // centre is 0.4 high, so it meets the crate's edge at a distance of sqrt(0.16 - 0.01) = 0.387
  // from its face at 5.5, which gives 5.11.
  EXPECT_NEAR(yard.feet.x, 5.11f, 0.02f);
  EXPECT_NEAR(yard.feet.y, 0, 0.002f);
}

TEST(CharacterMotionTest, NeitherClimbsNorStaysInsideAnotherCharacter) {
  Yard yard;
  yard.barriers.push_back({Volume::Capsule({2, 0.3f, 0}, 0.3f, 0.6f), true});
  for (int frame = 0; frame < 60; ++frame) yard.Move({0.1f, -0.16f, 0});
  // The two stop at the sum of their radii, 0.7. The round ends alone would let them come to
  // 0.693, so the other character acts as an upright column that offers no slope to climb.
  EXPECT_NEAR(glm::distance(yard.feet, Vec3(1.3f, 0, 0)), 0, 0.003f);

  yard.feet = {2, 3, 0};
  for (int frame = 0; frame < 20; ++frame) yard.Move({0, -10, 0});
  EXPECT_NEAR(yard.feet.y, 0, 0.002f);
  // Dropped straight onto the other's middle, the capsule may leave in any direction; only the
  // distance is fixed.
  EXPECT_NEAR(glm::distance(yard.feet, Vec3(2, 0, 0)), 0.7f, 0.01f);
}

TEST(CharacterMotionTest, LeavesAThickWallSidewaysAndNotThroughTheFloor) {
  Yard yard;
  yard.AddBox({0.2f, 2, 0}, {3, 2, 10});
  yard.Move({0, -10, 0});
  // The wall spans x -2.8 to 3.2. The way out to the left takes 3.2 m, to the right 3.6 m, so the
  // shorter one is taken.
  EXPECT_NEAR(glm::distance(yard.feet, Vec3(-3.2f, 0, 0)), 0, 0.003f);
}

}  // namespace
}  // namespace engine
