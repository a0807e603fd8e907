/*
 * These tests drive the hero through the roll, the jump back and the shield states frame by frame.
 * The DamageFeedback that Hit returns tells whether a blow was refused, taken or parried, while
 * StateName and TakeStates show where the state machine went.
 */
#include "game_support/player_test.h"

namespace player {
namespace {

using combat::DamageFeedback;
using DefenceTest = PlayerTest;

TEST_F(DefenceTest, TheRollGoesThroughAnEnemyAndItsBlowAlongTheStick) {
  const Ref<Dummy> enemy = AddDummy({1.5f, 0, 0});
  Tap(Key::J);
  RunFor(0.22f);
  Input::PostKey(Key::D, true);
  Step();
  hero->HandleSideStepButton();
  Input::PostKey(Key::D, false);
  for (int frame = 0; frame < 18; ++frame) {
    Step();
    ASSERT_EQ(Hit({.damagePoint = 10, .sender = enemy->Self()}), DamageFeedback::Fail) << frame;
  }
  ASSERT_TRUE(RunUntilState("IdleState"));
  // The enemy stands 1.5 to the right, so coming to rest about 4 away means that the roll went
  // through it.
  EXPECT_NEAR(hero->TargetPosition().x - kStart.x, 4, 0.4);
  EXPECT_EQ(Hit({.damagePoint = 10}), DamageFeedback::Success);

  Input::PostKey(Key::A, true);
  // From the enemy's right side the held A key walks the hero into it, and a solid enemy keeps the
  // hero there.
  hero->Self().SetPosition(enemy->Self().Position() + kRight);
  RunFor(1);
  EXPECT_GT(hero->TargetPosition().x, enemy->Self().Position().x) << "enemies are solid again";
}

TEST_F(DefenceTest, TheJumpBackKeepsFacingTheDanger) {
  hero->ChangeToRollbackSkill();
  Step(5);
  EXPECT_EQ(Hit({.damagePoint = 10}), DamageFeedback::Fail);
  ASSERT_TRUE(RunUntilState("IdleState"));
  EXPECT_LT(hero->TargetPosition().z, kStart.z - 2);
  EXPECT_LT(Angle(hero->Self().Forward(), kForward), 1);
}

TEST_F(DefenceTest, ATapOfTheShieldButtonIsToldFromAHold) {
  for (const bool held : {false, true}) {
    Input::PostKey(Key::I, held);
    RunFor(1);
    TakeStates();
    hero->hsm.ChangeState("ShieldButtonHoldState");
    RunFor(0.3f);
    // Entry 0 is the hold state itself, so entry 1 is what it chose.
    EXPECT_EQ(TakeStates().at(1), held ? "ShieldDefenseState" : "ShieldAttackState");
  }
}

TEST_F(DefenceTest, AParryIsFreeAndAMissCostsEnergyFromTheRaisedMaximum) {
  SetAttribute("MagicPoint", 200);
  hero->SetEnergy(200);
  hero->HandleDefenseButton(9);
  Step(3);
  ASSERT_TRUE(hero->IsShieldAttack());
  EXPECT_EQ(Hit({.damagePoint = 10}), DamageFeedback::DefenseAttack);
  hero->DefenseAttack();
  Step(2);
  EXPECT_EQ(StateName(), "DefenseAttackState");
  EXPECT_LT(Time::Scale(), 1);
  ASSERT_TRUE(RunUntilState("IdleState"));
  EXPECT_EQ(hero->HP(), 120);
  EXPECT_EQ(hero->Energy(), 200);

  hero->HandleDefenseButton(9);
  RunFor(1);
  EXPECT_EQ(hero->Energy(), 200 - hero->shieldAttackConfig.shieldAttackEnergy);
}

TEST_F(DefenceTest, TheHeldShieldBreaksOnABlowFromTheFrontAndDropsWithoutEnergy) {
  const auto holdShield = [&] {
    hero->HandleDefenseButton(0);
    ASSERT_TRUE(RunUntilState("ShieldDefenseState"));
  };
  Input::PostKey(Key::I, true);
  holdShield();
  EXPECT_EQ(Hit({.damagePoint = 10, .sender = AddDummy({0, 0, -2})->Self()}), DamageFeedback::Success);
  RunFor(1);
  EXPECT_EQ(StateName(), "ShieldDefenseState") << "a blow from behind hurts, but breaks nothing";
  EXPECT_EQ(Hit({.damagePoint = 10, .sender = AddDummy({0, 0, 2})->Self()}), DamageFeedback::Fail);
  Step();
  EXPECT_EQ(StateName(), "IdleState");
  // Of the two blows just the one from behind counts: 120 - 10 = 110.
  EXPECT_EQ(hero->HP(), 110);

  holdShield();
  // A single point of energy drains within half a second, and the shield drops with the key still
  // held.
  hero->SetEnergy(1);
  EXPECT_TRUE(RunUntilState("IdleState", 0.5f));
  EXPECT_EQ(hero->Energy(), 0);
}

}  // namespace
}  // namespace player
