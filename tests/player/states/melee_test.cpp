/*
 * These tests hold or tap the attack key in front of a dummy and compare two records: the states
 * the hero passed through and the points the dummy took. Replacing the attack pattern or a swing's
 * config steers the hero into the state under test, and the config is read as play goes on, so
 * some tests change it between two swings.
 */
#include "combat/attacks/attack_box.h"
#include "game_support/player_test.h"

namespace player {
namespace {

using Names = std::vector<std::string>;
using Points = std::vector<float>;

class MeleeTest : public PlayerTest {
 protected:
  /// Leaves the weapon's own timing, but one box and plain multipliers.
  MeleeTest() {
    for (AttackConfig* swing : {&hero->attackAConfig, &hero->attackBConfig, &hero->attackCConfig}) {
      // With the hero's 12 points of damage, the first two swings deal 12 each and the third 12 *
      // 1.5 = 18.
      swing->damage.damagePoint = swing == &hero->attackCConfig ? 1.5f : 1;
    }
  }

  Ref<Dummy> dummy = AddDummy({0, 0, 1.3f});
};

TEST_F(MeleeTest, APressSwingsOnTheNextFrameAndHitsOnce) {
  Tap(Key::J);
  Step();
  EXPECT_EQ(StateName(), "AttackAState");
  ASSERT_TRUE(RunUntilState("IdleState"));
  EXPECT_EQ(dummy->PointsTaken(), Points{12});
  EXPECT_EQ(dummy->hits.at(0).sender, &hero->Self());
}

TEST_F(MeleeTest, HoldingPlaysTheComboAndAFullCharge) {
  Input::PostKey(Key::J, true);
  ASSERT_TRUE(RunUntilState("CriticalAttackState"));
  Input::PostKey(Key::J, false);
  ASSERT_TRUE(RunUntilState("IdleState"));
  EXPECT_EQ(TakeStates(), (Names{"AttackAState", "AttackBState", "AttackCState", "AttackChargeState",
                                 "CriticalAttackState", "IdleState"}));
  // The full charge adds a fourth blow of 36, three times the plain 12.
  EXPECT_EQ(dummy->PointsTaken(), (Points{12, 12, 18, 36}));
}

TEST_F(MeleeTest, AChargeDealsTheStageThatItHasReached) {
  hero->attackPattern = {{.normalAttack = {"AttackChargeState"}}};
  // Releasing after 0.1 seconds leaves the charge at stage 0, while 0.45 seconds carry it to stage
  // 1, whose own multiplier then applies.
  for (const auto& [seconds, stage] : {std::pair(0.1f, 0), {0.45f, 1}}) {
    Input::PostKey(Key::J, true);
    RunFor(seconds);
    Input::PostKey(Key::J, false);
    ASSERT_TRUE(RunUntilState("IdleState"));
    EXPECT_EQ(hero->chargeConfig.stage, stage);
    EXPECT_FLOAT_EQ(dummy->hits.back().damagePoint, 12 * hero->chargeConfig.stageDamagePoint.at(stage));
  }
}

TEST_F(MeleeTest, AFreshPressAfterAChargeEarnsTheExclusiveAttack) {
  hero->attackPattern = {{.normalAttack = {"AttackChargeState"}}};
  Tap(Key::J);
  ASSERT_TRUE(RunUntilState("CriticalAttackState"));
  // Swapped while the critical blow still runs, so that the next press begins a plain swing
  // instead of another charge.
  hero->attackPattern = {{.normalAttack = {"AttackAState"}}};
  ASSERT_TRUE(RunUntil([&] { return hero->attributeConfig.attackEnd; }));
  TakeStates();
  Input::PostKey(Key::J, true);
  ASSERT_TRUE(RunUntilState("IdleState"));
  EXPECT_EQ(TakeStates(), (Names{"AttackAState", "ExclusiveAttack", "IdleState"}));
}

TEST_F(MeleeTest, TheComboWindowOutlastsTheSwingUnlessThePlayerMovesOrWaits) {
  const auto secondSwingAfter = [&](auto pause) {
    // A second of rest lets the window of the previous call lapse, so that the first tap begins at
    // AttackAState again.
    RunFor(1);
    Tap(Key::J);
    Step();
    RunUntilState("IdleState");
    pause();
    Tap(Key::J);
    Step();
    const std::string swing = StateName();
    RunUntilState("IdleState");
    return swing;
  };
  // The window now closes 0.3 seconds after the swing ends. Three frames of pause fit into it, 0.4
  // seconds do not, and a tap of W gives it up at once.
  hero->attackAConfig.comboRange.y = hero->attackAConfig.duration + 0.3f;
  EXPECT_EQ(secondSwingAfter([&] { Step(3); }), "AttackBState");
  EXPECT_EQ(secondSwingAfter([&] { RunFor(0.4f); }), "AttackAState");
  EXPECT_EQ(secondSwingAfter([&] { Tap(Key::W), Step(); }), "AttackAState");
}

TEST_F(MeleeTest, ASwapInMidSwingWaitsForTheBlowAndGoesOnWithTheOtherWeapon) {
  // A copy, because the swap replaces the hero's config while the test still needs the first
  // weapon's box and state name.
  const AttackConfig sword = hero->attackAConfig;
  Tap(Key::J);
  ASSERT_TRUE(RunUntil([&] { return dummy->hits.size() == 1 && !sword.attackBox->Self().Active(); }));
  Tap(Key::Q);
  ASSERT_TRUE(RunUntilState("IdleState"));
  // AttackAState appears twice since the swap enters it anew with the other weapon's config, and
  // each weapon lands one blow.
  EXPECT_EQ(TakeStates(), (Names{"AttackAState", "AttackAState", "IdleState"}));
  EXPECT_NE(hero->attackAConfig.stateName, sword.stateName);
  EXPECT_EQ(dummy->hits.size(), 2u);
}

TEST_F(MeleeTest, WithoutEnergyEachSwingRunsOutAndASealStopsThemAll) {
  hero->SetEnergy(5);
  Input::PostKey(Key::J, true);
  ASSERT_TRUE(RunUntilState("AttackBState"));
  // The key stays down, yet IdleState comes between the swings: without enough energy one does not
  // run straight into the next.
  EXPECT_EQ(TakeStates(), (Names{"AttackAState", "IdleState", "AttackBState"}));

  hero->EnableSeal(SealType::Attack, true);
  RunFor(2);
  EXPECT_EQ(TakeStates(), Names{"IdleState"});
}

TEST_F(MeleeTest, HeavySwingsChainWithoutTheirWindUpAndThePlainOnesRunOut) {
  hero->attackAConfig.preparePoint = 0.6f;
  // The other configs are copied after the starting point was raised, so they share it and the
  // same box.
  hero->heavyAttackA = hero->heavyAttackC = hero->attackDConfig = hero->attackAConfig;
  hero->attackPattern = {{.normalAttack = {"HeavyAttackC", "HeavyAttackA"}}};
  Input::PostKey(Key::J, true);
  ASSERT_TRUE(RunUntilState("HeavyAttackA"));
  Step(2);
  EXPECT_EQ(dummy->hits.size(), 2u) << "the blow lies before the starting point, and still lands";

  hero->attackPattern = {{.normalAttack = {"AttackButtonHoldState"}}};
  ASSERT_TRUE(RunUntilState("AttackButtonHoldState"));
  hero->attackPattern = {{.normalAttack = {"AttackDState"}}};
  TakeStates();
  ASSERT_TRUE(RunUntilState("IdleState"));
  EXPECT_EQ(TakeStates(), (Names{"AttackDState", "IdleState"}));
}

TEST_F(MeleeTest, OnlyTheFirstSwingOutOfHidingIsCritical) {
  SetAttribute("CriticalDamageScale", 2);
  hero->ChangeToVisible(true);
  RunFor(1);
  ASSERT_TRUE(hero->Invisible());
  for (int swing = 0; swing < 2; ++swing) {
    Tap(Key::J);
    RunFor(1.2f);
  }
  EXPECT_FALSE(hero->Invisible());
  EXPECT_EQ(dummy->PointsTaken(), (Points{24, 12}));
}

TEST_F(MeleeTest, BeingHurtShutsTheSwingsBox) {
  Tap(Key::J);
  const Ref<combat::AttackBox> box = hero->attackAConfig.attackBox;
  ASSERT_TRUE(RunUntil([&] { return box->Self().Active(); }));
  Hit({.damagePoint = 1});
  Step();
  EXPECT_EQ(StateName(), "HurtState");
  EXPECT_FALSE(box->Self().Active());
}

TEST_F(MeleeTest, TheDashPassesThroughAndTheBeamTurnsToItsTarget) {
  hero->ChangeToBoostAttack(30);
  RunFor(0.7f);
  EXPECT_EQ(dummy->PointsTaken(), Points{30});
  EXPECT_GT(hero->TargetPosition().z, dummy->Self().Position().z + 2);

  hero->Self().SetPosition(kStart);
  hero->Self().SetForward({1, 0, 1});
  hero->ChangeToBeamAttack(7);
  RunFor(2);
  EXPECT_LT(Angle(hero->Self().Forward(), kForward), 2);
  // The dash's 30 is still in the record, so the beam's blows are counted by their value of 7.
  EXPECT_GE(std::ranges::count(dummy->PointsTaken(), 7), 4);
  EXPECT_EQ(StateName(), "IdleState");
}

}  // namespace
}  // namespace player
