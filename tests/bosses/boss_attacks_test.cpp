/*
 * Checks the spacing of generated attack directions and points, then how each colour of thunder
 * ball ends. The ball test runs one ball at a time against a logging controller, so the order of
 * the log follows the order of the colours.
 */
#include "bosses/thunder/thunder_balls.h"
#include "combat/hazards/point_patterns.h"
#include "game_support/enemy_test.h"

namespace bosses {

namespace {

class BallKeeper : public Component, public IThunderBallController {
 public:
  void DoInteraction(BossThunderBall& ball) override { log += "stopped " + ball.ClassName() + " "; }
  void CollectAction(BossThunderBall& ball) override { log += "collected " + ball.ClassName() + " "; }
  // Destroying the ball empties the test's reference to it, which is what the wait after each
  // launch looks for.
  void Recycle(SceneObject& ball) override { Destroy(ball); }

  std::string log;
};

using BossAttacksTest = enemies::EnemyTest;

TEST_F(BossAttacksTest, DirectionsKeepTheirDistanceAllTheWayRound) {
  for (int round = 0; round < 200; ++round) {
    const std::vector<Vec3> directions = combat::BossPointTest::CalculateDirection(6, kForward, 50);
    ASSERT_EQ(directions.size(), 6u);
    // The modulo also compares the last direction with the first; six gaps of 50 degrees take 300
    // of the 360.
    for (size_t index = 0; index < 6; ++index) EXPECT_GT(Angle(directions[index], directions[(index + 1) % 6]), 49.9f);
  }
  const std::vector<Vec3> rings = combat::BossPointTest::CalculateRectanglePoints(2, 2);
  ASSERT_EQ(rings.size(), 9u);
  EXPECT_TRUE(Approximately(rings[2], {2, 0, 0}));
  // The diagonal point is 4 long in all, so x and z are each about 2.83.
  EXPECT_TRUE(Approximately(rings[5], Normalized(Vec3(1, 0, 1)) * 4.0f));
}

TEST_F(BossAttacksTest, OnlyTheBlueBallGetsPastThePlayer) {
  const auto keeper = AddDummy(kForward * 3.0f)->Self().AddComponent<BallKeeper>();
  for (const char* colour : {"Red", "Green", "Blue"}) {
    const auto ball = Instantiate(Templates::Load<BossThunderBall>(fmt::format("Boss/{}ThunderBall", colour)),
                                  kStart + Vec3(0, 1, -2), Yaw(180));
    ball->InitThunderBall(*keeper);
    if (const auto target = ball.As<combat::IDamageable>()) target->Damage(combat::DamageArgs().Clone());
    EXPECT_TRUE(RunUntil([&] { return !ball; }));
  }
  EXPECT_EQ(keeper->log, "stopped RedThunderBall stopped GreenThunderBall collected BlueThunderBall ");
}

}  // namespace
}  // namespace bosses
