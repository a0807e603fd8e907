/*
 * Hurts and heals the hero and checks the health lost, the feedback and the health state.
 * Attributes are set first, since they decide the reductions. A hit leaves the hero invincible for
 * a while, so a test that hits several times in a row has to ignore that time or wait it out.
 */
#include "game_support/player_test.h"

namespace player {
namespace {

using combat::AdditionalEffect;
using combat::DamageFeedback;
using enum combat::GenericAttackType;
using DamageIntakeTest = PlayerTest;

TEST_F(DamageIntakeTest, ArmourGoesFirstThenSharesThenPoints) {
  for (const auto& [key, value] : {std::pair("Armor", 4.0f),
                                   {"HarmReductionP", 0.25f},
                                   {"HarmReductionV", 2.0f},
                                   {"LessPoisonDamageP", 0.25f},
                                   {"LessTrapHurtP", 0.5f}}) {
    SetAttribute(key, value);
  }
  // 20 loses the armour's 4, then a quarter, then 2: 16 * 0.75 - 2 = 10. Shares add up before they
  // apply, so poison costs 16 * 0.5 - 2 = 6. A result below zero costs 1, as 3 and 6 show, but a
  // small positive one stands: 3 * 0.75 - 2 = 0.25.
  const std::tuple<float, combat::GenericAttackType, float> cases[] = {
      {20, None, 10}, {20, Poison, 6}, {20, Spikeweed, 2}, {3, None, 1}, {6, None, 1}, {7, None, 0.25f}};
  for (const auto& [points, type, cost] : cases) {
    hero->SetHP(100);
    Hit({.damagePoint = points, .attackType = type, .additionalEffect = AdditionalEffect::IgnoreInvincible});
    EXPECT_FLOAT_EQ(hero->HP(), 100 - cost) << points << ' ' << EnumName(type);
    hero->DecreaseHP(points, type);
    EXPECT_FLOAT_EQ(hero->HP(), 100 - 2 * cost);
  }
}

TEST_F(DamageIntakeTest, EvenATrapThatMissesStartsTheInvincibilityWhichPoisonIgnores) {
  SetAttribute("NoTrapHurtPR", 2);
  EXPECT_EQ(Hit({.damagePoint = 10, .attackType = Spikeweed}), DamageFeedback::Fail);
  // This is no trap, yet it fails: the trap's miss has already started the invincibility.
  EXPECT_EQ(Hit({.damagePoint = 10}), DamageFeedback::Fail);
  EXPECT_EQ(hero->DecreaseHP(3, Poison), DamageFeedback::Success);
  RunFor(hero->attributeConfig.invincibleTime + 0.05f);
  EXPECT_TRUE(TakeStates().empty());
  EXPECT_EQ(Hit({.damagePoint = 10}), DamageFeedback::Success);
  // 120 less 3 from the poison and 10 from the last hit.
  EXPECT_EQ(hero->HpText(), "107/120");
}

TEST_F(DamageIntakeTest, RecoveryStopsAtTheMaximumAndTheBarFollows) {
  // Full health leaves nothing to recover, which is reported as false.
  EXPECT_FALSE(hero->RecoverHP(10));
  hero->SetHP(30);
  EXPECT_EQ(hero->CurrentHpState(), HpState::Low);
  EXPECT_TRUE(hero->RecoverHP(500));
  EXPECT_EQ(hero->HP(), 120);
  EXPECT_EQ(hero->CurrentHpState(), HpState::Normal);
}

TEST_F(DamageIntakeTest, InvisibilityThatNeverShowedEndsCleanly) {
  hero->HandleSideStepButton();
  Step();
  hero->ChangeToVisible(true);
  RunFor(1);
  Hit({.damagePoint = 1});
  EXPECT_FALSE(hero->Invisible());
}

}  // namespace
}  // namespace player
