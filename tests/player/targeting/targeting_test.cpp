/*
 * These tests place goblins around the hero and check whom a swing, a gun or a homing bullet
 * picks, and when the combo counter lapses. Several wait for ValidLockState first, because a
 * goblin cannot be aimed at as soon as it is added. The outcome is read from the hero's facing,
 * the goblin's health or the bullet's direction.
 */
#include "game_support/player_test.h"
#include "player/customization/customization_controller.h"
#include "player/shooting/flying_bullets.h"
#include "player/targeting/combo_controllers.h"
#include "player/targeting/target_indicators.h"

namespace player {
namespace {

using TargetingTest = PlayerTest;

TEST_F(TargetingTest, ASwingKeepsItsEnemyUntilThatTurnsItsBack) {
  // This one is nearer than the next, 1.5 against about 1.9, but stands behind the hero and is
  // passed over.
  AddGoblin({0, 0, -1.5f});
  const Ref<combat::IEnemy> aside = AddGoblin({1.2f, 0, 1.5f});
  Step(3);
  EXPECT_EQ(hero->indicator->GetClosedValidTarget(), aside);

  const Ref<combat::IEnemy> ahead = AddGoblin({0, 0, 2});
  Step(3);
  EXPECT_EQ(hero->indicator->GetClosedValidTarget(), aside);
  // Facing the same way as the hero, the goblin shows its back and loses its hold on the aim.
  aside->TargetSceneObject().SetForward(kForward);
  EXPECT_EQ(hero->indicator->GetClosedValidTarget(), ahead);
}

// A hero who swings without the stick turns the blow to the enemy most nearly ahead, so long as it stands within the
// sight's angle of where the hero faces; one further round is left alone, however near.
TEST_F(TargetingTest, ASwingTurnsToAnEnemyWithinItsAngleAndNotToOneBeyondIt) {
  struct Case {
    Vec3 offset;
    bool turns;
  };
  // Seen from straight ahead the four stand at 45, 60, about 102 and 180 degrees, so the limit
  // lies somewhere between 60 and 102.
  for (const Case& aim : {Case{{1.1f, 0, 1.1f}, true}, Case{{-1.3f, 0, 0.75f}, true}, Case{{1.4f, 0, -0.3f}, false},
                          Case{{0, 0, -1.4f}, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", aim.offset.x, aim.offset.z));
    hero->Self().SetPosition(kStart);
    hero->Self().SetForward(kForward);
    const Ref<combat::IEnemy> goblin = AddGoblin(aim.offset);
    Step(3);
    ASSERT_TRUE(RunUntil([&] { return goblin->ValidLockState(); }));
    hero->SetPlayerInvicinble(5);
    hero->Self().SetForward(kForward);
    Tap(Key::J);
    ASSERT_TRUE(RunUntil([&] { return hero->InAttackState(); }));
    ASSERT_TRUE(RunUntilState("IdleState"));
    const Vec3 facing = hero->Self().Forward();
    if (aim.turns) {
      EXPECT_LT(Angle(facing, Flat(goblin->TargetPosition() - hero->TargetPosition())), 20);
      EXPECT_LT(goblin->HP(), 100);
    } else {
      EXPECT_LT(Angle(facing, kForward), 1);
      EXPECT_EQ(goblin->HP(), 100);
    }
    Destroy(goblin->TargetSceneObject());
    Step();
  }
}

TEST_F(TargetingTest, NoComboKnocksItsEnemyOutOfItsOwnReach) {
  for (const std::string style : {"Sword", "Axe", "Spear", "HeavySword", "DualBlade"}) {
    hero->customization->ChangeWeapon(style);
    SetAttribute("DamagePoint", 10);
    // Without critical blows the damage of the three swings is fixed, and the sum below can be
    // exact.
    SetAttribute("CriticalPropability", 0);
    hero->Self().SetPosition(kStart);
    hero->Self().SetForward(kRight);
    const Ref<combat::IEnemy> goblin = AddGoblin({1.5f, 0, 0});
    Step(3);
    ASSERT_TRUE(RunUntil([&] { return goblin->ValidLockState(); }));
    hero->SetPlayerInvicinble(5);

    Input::PostKey(Key::J, true);
    ASSERT_TRUE(RunUntilState("AttackChargeState"));
    // The charge follows the third swing, so a loss of 34.5 means that all three reached the
    // goblin. A knock too far would leave its health higher.
    EXPECT_NEAR(goblin->HP(), 100 - 34.5f, 1) << style;
    Input::PostKey(Key::J, false);
    Destroy(goblin->TargetSceneObject());
    ASSERT_TRUE(RunUntilState("IdleState"));
  }
}

TEST_F(TargetingTest, TheGunTurnsToTheNearestEnemyInSight) {
  const Ref<combat::IEnemy> hidden = AddGoblin({0, 0, 2.5f}), seen = AddGoblin({-3.5f, 0, 0}),
                            far = AddGoblin({6, 0, 0});
  // The wall stands between the hero and the goblin 2.5 ahead, so the one at 3.5 is the nearest in
  // sight.
  Spawn(R"({"tag": "Wall", "layer": "Wall", "position": [8, 1, 6.2], "BoxCollider": {"size": [2, 2, 0.2]}})");
  Step(3);
  ASSERT_TRUE(RunUntil([&] { return seen->ValidLockState(); }));
  Input::PostKey(Key::K, true);
  RunFor(0.4f);
  EXPECT_LT(seen->HP(), 100);
  EXPECT_EQ(hidden->HP(), 100);
  EXPECT_EQ(far->HP(), 100);
}

TEST_F(TargetingTest, AHomingBulletChasesOnlyWhatIsNotBehindIt) {
  for (const float side : {1, -1}) {
    // The bullet starts out towards positive z, so side 1 puts the goblin ahead of it and side -1
    // behind.
    const Ref<combat::IEnemy> goblin = AddGoblin({3, 0, side});
    const auto bullet = Instantiate(Templates::Load<CharacterBullet>("Bullet/Slug"), kStart + kUp, kNoRotation);
    bullet->Init(hero->Self(), 10);
    bullet->target = goblin;
    Step(2);
    EXPECT_EQ(bullet->Self().Forward().x > 0.9f, side > 0);
  }
}

TEST_F(TargetingTest, TheComboLapsesOnlyOnceItShows) {
  ComboController& combo = *hero->comboController;
  combo.AddComboNumber();
  combo.AddComboNumber();
  RunFor(3);
  EXPECT_FALSE(combo.ComboActive());
  combo.AddComboNumber();
  RunFor(2);
  combo.AddComboNumber();
  RunFor(2);
  EXPECT_TRUE(combo.ComboActive());
  // The first two hits were never shown and survived three idle seconds: 2 + 1 + 1 = 4.
  EXPECT_EQ(combo.ComboNumber(), 4);
  RunFor(1);
  EXPECT_FALSE(combo.ComboActive());
  EXPECT_EQ(combo.ComboNumber(), 0);
}

}  // namespace
}  // namespace player
