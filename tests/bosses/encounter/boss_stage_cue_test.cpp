/*
 * Checks how a boss marks its attack stages with a one-time effect and lasting looks. One enemy
 * carries three stage entries, the first of them empty, and the tests set the stage by hand, let
 * frames pass and read which child objects are active. The highest stage marked so far decides
 * whether a new one counts.
 */
#include "bosses/encounter/boss_stage_cue.h"

#include "game_support/enemy_test.h"

namespace bosses {
namespace {

using enemies::PluggableEnemy;

class BossStageCueTest : public enemies::EnemyTest {
 protected:
  // The burst only disables itself after half a second. It therefore stays in place to be found
  // again, and can play for the next stage too.
  Ref<PluggableEnemy> AddMarkedEnemy() {
    return AddEnemy(R"({
      "base": "Enemy/Goblin",
      "BossStageCue": {"stages": [
        {},
        {"effect": ["0 fx Burst", "0 sound BOSS", "0 camera BigShake"], "looks": ["Rage"]},
        {"effect": ["0 fx Burst"], "looks": ["Fury"]}
      ]},
      "/Burst": {"base": "Effect/Spawn", "active": false, "ParticleDestroyer": {"duration": 0.5, "onlyDisable": true}},
      "/Rage": {"active": false, "PointLight": {}},
      "/Fury": {"active": false, "PointLight": {}}})",
                    kForward * 6.0f, {});
  }

  static bool Shown(const PluggableEnemy& enemy, const char* name) { return enemy.Self().Find(name)->Active(); }
};

TEST_F(BossStageCueTest, EachNewStageIsMarkedOnceAndItsLookStaysUntilTheDeath) {
  const Ref<PluggableEnemy> boss = AddMarkedEnemy();
  RunFor(1);
  EXPECT_FALSE(Shown(*boss, "Burst") || Shown(*boss, "Rage") || Shown(*boss, "Fury"));

  boss->SetAttackStage(1);
  Step();
  EXPECT_TRUE(Shown(*boss, "Burst"));
  EXPECT_TRUE(Shown(*boss, "Rage"));
  EXPECT_FALSE(Shown(*boss, "Fury"));
  RunFor(1);
  EXPECT_FALSE(Shown(*boss, "Burst")) << "played once";
  EXPECT_TRUE(Shown(*boss, "Rage"));

  // A stage that the boss falls back from, as a healing boss may, is not marked again.
  boss->SetAttackStage(0);
  RunFor(0.2f);
  boss->SetAttackStage(1);
  RunFor(0.2f);
  EXPECT_FALSE(Shown(*boss, "Burst"));

  boss->SetAttackStage(2);
  Step();
  EXPECT_TRUE(Shown(*boss, "Burst"));
  EXPECT_TRUE(Shown(*boss, "Rage") && Shown(*boss, "Fury"));
  // Past the last entry, which has index 2: there is nothing to show, yet the stage still counts
  // as marked.
  boss->SetAttackStage(3);
  RunFor(0.2f);
  EXPECT_EQ(boss->Self().GetComponent<BossStageCue>()->MarkedStage(), 3);

  boss->Damage(combat::DamageArgs{.damagePoint = 1000, .sender = hero->Self()}.Clone());
  ASSERT_TRUE(boss->IsDead());
  Step();
  EXPECT_FALSE(Shown(*boss, "Rage") || Shown(*boss, "Fury"));
}

// The stage jumps from 0 to 2, so stage 1 is never set by itself, but its Rage must show as well.
TEST_F(BossStageCueTest, ABlowThroughTwoStagesMarksTheLastAndShowsTheLooksOfBoth) {
  const Ref<PluggableEnemy> boss = AddMarkedEnemy();
  RunFor(0.5f);
  boss->SetAttackStage(2);
  Step();
  EXPECT_TRUE(Shown(*boss, "Rage") && Shown(*boss, "Fury") && Shown(*boss, "Burst"));
}

}  // namespace
}  // namespace bosses
