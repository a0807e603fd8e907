/*
 * Runs the missile, the energy ball and the web sac from their templates and watches how each ends
 * or what it throws. The projectiles destroy themselves, so the tests sample them every frame
 * through references that turn null, and keep the last value seen.
 */
#include "../arena.h"
#include "combat/breakables/bombs.h"
#include "combat/breakables/cobweb_emitter.h"
#include "combat/projectiles/cobweb_bomb.h"
#include "combat/projectiles/energy_ball.h"
#include "combat/projectiles/missile.h"

namespace combat {
namespace {

using SkillProjectileTest = ArenaTest;

TEST_F(SkillProjectileTest, AMissileWithoutTargetEndsWhereItsRayMeetsTheWallNotAtTheWallsMiddle) {
  PlaceWall(5);
  const Ref<SceneObject> missile = Place("Projectile/Skill/Missile", {6, 1.8f, 0});
  missile->GetComponent<MissileProjectile>()->Init(nullptr, 10);
  missile->GetComponent<MissileProjectile>()->InitTarget(nullptr);
  // The position can't be read once the missile is gone, so the last one is kept from frame to
  // frame.
  Vec3 last = missile->Position();
  ASSERT_TRUE(RunUntil(
      [&] {
        if (missile) last = missile->Position();
        return !missile;
      },
      3));
  // The missile starts at x = 6 and must end near it; a drift toward the wall's middle would fail
  // here.
  EXPECT_NEAR(last.x, 6, 1);
  EXPECT_GT(last.z, 4);
}

TEST_F(SkillProjectileTest, AnEnergyBallEndsOnItsLastReboundWithoutABlast) {
  PlaceWall(2.5f);
  PlaceWall(-2.5f);
  const Ref<SceneObject> ball = Place("Projectile/Skill/EnergyBall", {0, 1, 0});
  const Ref<BounceBallProjectile> projectile = ball->GetComponent<BounceBallProjectile>();
  projectile->Init(nullptr, 10);
  // The count is read after Init and may be 2, 3 or 4, so the test works from what it finds
  // instead of a fixed number.
  const int rebounds = projectile->BounceTimes();
  EXPECT_GE(rebounds, 2);
  EXPECT_LE(rebounds, 4);
  int least = rebounds;
  const float start = Time::Game();
  // The last rebound and the end fall into one frame, so the count is last seen at 1.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (projectile) least = std::min(least, projectile->BounceTimes());
        return !ball;
      },
      2.5f));
  EXPECT_EQ(least, 1);
  EXPECT_LT(Time::Game() - start, 2.5f) << "long before its three seconds";
  EXPECT_TRUE(Scenes::FindComponents<BombRangeDamage>().empty()) << "no blast is left";
}

TEST_F(SkillProjectileTest, AWebSacThrowsAVolleyEveryFourSecondsUntilItIsCutDown) {
  const Ref<SceneObject> sac = Place("Breakable/CobwebEmitter");
  const Ref<CobwebEmitter> emitter = sac->GetComponent<CobwebEmitter>();
  emitter->EnterRoom();
  // The two waits bracket the four seconds: nothing at 3.9 s, the whole volley of three at 4.1 s.
  RunFor(3.9f);
  EXPECT_TRUE(Scenes::FindComponents<CobwebBomb>().empty());
  RunFor(0.2f);
  EXPECT_EQ(Scenes::FindComponents<CobwebBomb>().size(), 3u);
  emitter->Kill();
  EXPECT_FALSE(emitter->Triggered());
}

}  // namespace
}  // namespace combat
