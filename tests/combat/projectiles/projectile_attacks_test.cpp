/*
 * Fires enemy attack assets from a shooter at a dummy hero five metres ahead and reads the outcome
 * from what the two dummies recorded. A test sets up walls or the hero's answer first, fires, then
 * lets enough game time pass for the shots to finish before it counts hits.
 */
#include "combat/projectiles/projectile_attacks.h"

#include "../arena.h"

namespace combat {
namespace {

class ProjectileTest : public ArenaTest {
 protected:
  // The 9 points given here are the figure that the tests look for in drained and in the returned
  // hit.
  void Fire(const std::string& attack) {
    Assets::Load<EnemyAttackComponent>("Attack/" + attack)->Attack(shooter->Self(), *muzzle, hero->Self(), 9);
  }

  Ref<TrainingDummy> shooter = PlaceDummy({}, "Enemy");
  Ref<TrainingDummy> hero = PlaceDummy({0, 0, 5});
  Ref<SceneObject> muzzle = Spawn(R"({"position": [0, 1, 0.5]})");
};

TEST_F(ProjectileTest, AShieldThatFacesAShotSendsItBackToDaze) {
  hero->answer = DamageFeedback::DefenseAttack;
  for (const auto& [attack, drained] : {std::pair{"Fireball", 9}, {"Lob", 0}}) {
    SCOPED_TRACE(attack);
    // Both attacks use the same dummies, so the records of the first must be emptied before the
    // second.
    hero->hits = shooter->hits = {};
    hero->drained = 0;
    // One shot meets the hero's back and one its front. Both count as hits on the hero, but just
    // one comes back to the shooter.
    for (const float yaw : {0.0f, 180.0f}) {
      hero->Self().SetRotation(Yaw(yaw));
      Fire(attack);
      RunFor(2.5f);
    }
    EXPECT_EQ(hero->hits.size(), 2);
    EXPECT_EQ(hero->drained, drained);
    ASSERT_EQ(shooter->hits.size(), 1);
    EXPECT_EQ(shooter->hits[0].attackType, GenericAttackType::Dizzy);
    EXPECT_EQ(shooter->hits[0].damagePoint, 9);
  }
}

TEST_F(ProjectileTest, AFanSpreadsEvenlyAndEndsAtWalls) {
  // At 22 degrees and 4 m the side dummies stand about 3.7 m ahead (4 x cos 22), before the wall
  // at 4.4. The hero at 5 m is behind it and must stay unhurt.
  const auto left = PlaceDummy(Yaw(-22) * kForward * 4.0f), right = PlaceDummy(Yaw(22) * kForward * 4.0f);
  PlaceWall(4.4f);
  Fire("SeedFan");
  RunFor(1.5f);
  EXPECT_EQ(left->hits.size(), 1);
  EXPECT_EQ(right->hits.size(), 1);
  EXPECT_TRUE(hero->hits.empty());
}

TEST_F(ProjectileTest, ABouncingShotHurtsAtEachPassUntilItsTimeIsUp) {
  // The walls enclose shooter and hero, so the shot crosses the hero again after each rebound.
  PlaceWall(7);
  PlaceWall(-1);
  Fire("Bouncy");
  RunFor(9);
  EXPECT_EQ(hero->hits.size(), 4);
}

}  // namespace
}  // namespace combat
