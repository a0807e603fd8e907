/*
 * These tests follow the hero through stuns, knocks, deaths, revivals and level gains, and end
 * with a long random run. A test afflicts the hero, lets frames pass and compares the state names
 * that TakeStates has gathered since its last call. That call also empties the list, so one made
 * without a check discards the names of a preparation.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game_support/player_test.h"
#include "player/player_animation.h"

namespace player {
namespace {

using combat::AdditionalEffect;
using combat::DamageFeedback;
using combat::GenericAttackType;
using Names = std::vector<std::string>;
using LifeTest = PlayerTest;

TEST_F(LifeTest, EachControlStateEndsAndGivesTheControlsBack) {
  // Each case pairs an affliction with the whole list of states it may pass through. The last one
  // raises a level during the stun, and the list has no LevelUpState, so that request must not
  // surface afterwards.
  const std::pair<std::function<void()>, Names> cases[] = {
      {[&] { Hit({.attackType = GenericAttackType::Dizzy}); }, {"DizzyState", "IdleState"}},
      {[&] { Hit({.attackType = GenericAttackType::Frozen}); }, {"FrozenState", "IdleState"}},
      {[&] { Hit({.attackType = GenericAttackType::Fear}); }, {"FearState", "IdleState"}},
      {[&] { Hit({.damagePoint = 1, .additionalEffect = AdditionalEffect::KnockDown}); },
       {"KnockDownState", "IdleState"}},
      {[&] { hero->RecieveCounter({}, combat::DamageArgs().Clone(), 0); },
       {"PreDizzyState", "DizzyState", "IdleState"}},
      {[&] { hero->OnHooked(1), hero->LevelUp(); }, {"DizzyState", "IdleState"}},
  };
  for (const auto& [afflict, expected] : cases) {
    afflict();
    Step(2);
    // An attack pressed while helpless must be lost. If it were kept for later, the 0.8 seconds of
    // waiting below would let AttackAState slip into the names.
    Tap(Key::J);
    ASSERT_TRUE(RunUntilState("IdleState"));
    RunFor(0.8f);
    EXPECT_EQ(TakeStates(), expected);
    EXPECT_TRUE(input->EnableInput());
  }
}

TEST_F(LifeTest, AHitPushesAwayFromTheAttackerByItsKnockDistance) {
  Hit({.damagePoint = 1,
       .sender = AddDummy({0, 0, 1})->Self(),
       .additionalEffect = AdditionalEffect::KnockBack,
       .knockDistance = 2});
  RunFor(0.5f);
  // The attacker stands at z + 1, so the push runs towards negative z, and the configured scale
  // stretches the distance of 2.
  EXPECT_NEAR(hero->TargetPosition().z, kStart.z - 2 * hero->hurtConfig.distanceScale, 0.02);
}

TEST_F(LifeTest, TheFirstDeathOffersARevivalAndTheSecondEndsTheRun) {
  const Ref<Dummy> bystander = AddDummy({2, 0, 0});
  std::vector<float> healthShown;
  hero->PropertyChanged.Add(this, [&](Object&, PropertyName name) {
    if (name == "HP") healthShown.push_back(hero->HP());
  });
  // 500 points against 120 must stop at 0, in the value itself as well as in what listeners of the
  // property read.
  Hit({.damagePoint = 500});
  EXPECT_EQ(hero->HP(), 0);
  EXPECT_THAT(healthShown, testing::ElementsAre(0)) << "the bar is told of nothing left, not of less";
  ASSERT_TRUE(RunUntilState("DeadViewState"));
  // Even a blow that ignores invincibility is refused once the hero is dead.
  EXPECT_EQ(Hit({.damagePoint = 5, .additionalEffect = AdditionalEffect::IgnoreInvincible}), DamageFeedback::Fail);

  hero->Revive();
  ASSERT_TRUE(RunUntilState("IdleState"));
  EXPECT_EQ(TakeStates(), (Names{"DeadState", "DeadWaitState", "DeadViewState", "ReviveState", "IdleState"}));
  EXPECT_EQ(hero->HP(), 120);
  // The dummy two units away is struck once between the fatal blow and the return to idle, though
  // the hero never swings.
  EXPECT_EQ(bystander->hits.size(), 1u);
  EXPECT_EQ(Hit({.damagePoint = 5}), DamageFeedback::Fail);

  // The revived hero still refuses a Hit, so the second death goes through DecreaseHP, which takes
  // the points regardless.
  hero->DecreaseHP(500, GenericAttackType::Poison);
  EXPECT_TRUE(RunUntilState("GameOverState"));
}

TEST_F(LifeTest, ADeathInTheFrameOfAHookIsNotLost) {
  hero->OnHooked(0.5f);
  Hit({.damagePoint = 500});
  ASSERT_TRUE(RunUntilState("DeadState"));
  EXPECT_EQ(TakeStates(), (Names{"DizzyState", "DeadState"}));
}

// What an earlier stun left behind does not put off a counter's blow.
TEST_F(LifeTest, ACountersBlowLandsWithTheFirstFrameOfItsStun) {
  // Both fields get leftovers that would put the blow off by nine seconds. RecieveCounter has to
  // clear them itself, since they are checked before a single frame runs.
  hero->dizzyConfig.counterEffectTime = 9;
  hero->dizzyConfig.damagePoint = 4;
  hero->RecieveCounter({}, combat::DamageArgs().Clone(), 0);
  EXPECT_EQ(hero->dizzyConfig.counterEffectTime, 0);
  EXPECT_EQ(hero->dizzyConfig.damagePoint, 0);
  ASSERT_TRUE(RunUntilState("DizzyState"));
  ASSERT_TRUE(RunUntilState("IdleState"));
  EXPECT_EQ(TakeStates(), (Names{"PreDizzyState", "DizzyState", "IdleState"}));
}

// The stun's pose on the helpless layer melts back into what lies beneath over a fifth of a second, not at once.
TEST_F(LifeTest, TheStunsPoseFadesOutOverAFifthOfASecond) {
  engine::Animator& figure = *hero->Animator();
  hero->OnHooked(1);
  ASSERT_TRUE(RunUntilState("DizzyState"));
  // Half of the one-second stun gives the pose time to blend in, so the layer's current state is
  // already Dizzy.
  RunFor(0.5f);
  ASSERT_EQ(figure.CurrentState(AnimatorLayer::kHelpless).name, "Dizzy");
  ASSERT_TRUE(RunUntilState("IdleState"));
  EXPECT_TRUE(figure.IsInTransition(AnimatorLayer::kHelpless));
  EXPECT_EQ(figure.CurrentState(AnimatorLayer::kHelpless).name, "Dizzy") << "the fade starts from the stun's pose";
  // The two samples fall about 0.14 and 0.24 seconds after idle was seen, on either side of the
  // 0.2 that the fade takes.
  RunFor(0.14f);
  EXPECT_TRUE(figure.IsInTransition(AnimatorLayer::kHelpless)) << "the fade is over too soon";
  RunFor(0.1f);
  EXPECT_FALSE(figure.IsInTransition(AnimatorLayer::kHelpless)) << "the fade outlasts its fifth of a second";
  EXPECT_EQ(figure.CurrentState(AnimatorLayer::kHelpless).name, "Null");
}

// A hero who loses the last hit point while stunned falls at once instead of standing out the rest of the stun: also
// when the blow lands in the very frame that a hook begins a long stun, whose request would pass over the death's.
TEST_F(LifeTest, AHeroKilledDuringAStunFallsAtOnce) {
  const auto kill = [&] { hero->DecreaseHP(500, GenericAttackType::Poison); };
  const std::pair<std::function<void()>, Names> cases[] = {
      {[&] { hero->OnHooked(3), kill(); }, {"DizzyState", "DeadState"}},
      {[&] {
         hero->RecieveCounter({}, combat::DamageArgs().Clone(), 0);
         ASSERT_TRUE(RunUntilState("DizzyState"));
         Step(2);
         kill();
       },
       {"PreDizzyState", "DizzyState", "DeadState"}},
  };
  for (const auto& [afflict, expected] : cases) {
    // The loop binds by reference, so comparing addresses picks out the first case, which starts
    // with a living hero and needs no revival.
    if (&afflict != &cases[0].first) {
      // The first death offers a revival, which lets the second case begin alive.
      ASSERT_TRUE(RunUntilState("DeadViewState"));
      hero->Revive();
      ASSERT_TRUE(RunUntilState("IdleState"));
      // Drops the names of the revival, which would otherwise stand in front of the second case's
      // own.
      TakeStates();
    }
    afflict();
    Step(3);
    EXPECT_EQ(StateName(), "DeadState");
    EXPECT_EQ(TakeStates(), expected);
  }
}

TEST_F(LifeTest, ACarriedRevivalIsSpentAndARefusedOneEndsTheRun) {
  StartRun();
  SetAttribute("Revive", 2);
  for (const auto result : {server::ReviveResult::Success, server::ReviveResult::NotEnoughSoul}) {
    hero->SetHP(0);
    ASSERT_TRUE(RunUntilState("WaitPowerUpReviveState"));
    Facade().ReplyReviveGameEvent.Raise(result);
    // The count holds in both rounds: the success takes the 2 down to 1, and the refusal leaves
    // that 1 unspent.
    EXPECT_EQ(hero->ReviveTime(), 1);
    EXPECT_TRUE(RunUntilState(result == server::ReviveResult::Success ? "IdleState" : "GameOverState"));
  }
}

TEST_F(LifeTest, ALevelGainedInMidSwingWaitsForItsEnd) {
  Tap(Key::J);
  Step(2);
  hero->LevelUp();
  ASSERT_TRUE(RunUntilState("LevelUpState"));
  EXPECT_EQ(Hit({.damagePoint = 5}), DamageFeedback::Fail);
  // The level was requested two frames into the swing, yet LevelUpState comes after IdleState, so
  // the request was kept until the swing had ended.
  EXPECT_EQ(TakeStates(), (Names{"AttackAState", "IdleState", "LevelUpState"}));
}

TEST_F(LifeTest, TenMinutesOfRandomPlayLeaveThePlayerFree) {
  constexpr Key kKeys[] = {Key::W, Key::A, Key::S, Key::D, Key::J, Key::K, Key::Q, Key::I};
  const std::function<void()> events[] = {
      [&] { hero->HandleSideStepButton(); },
      [&] { hero->HandleDefenseButton(1); },
      [&] { hero->ChangeToBeamAttack(1); },
      [&] { hero->ChangeToBoostAttack(1); },
      [&] { hero->ChangeToGeneralSkill(); },
      [&] { hero->ChangeToRollbackSkill(); },
      [&] { hero->ChangeToVisible(!hero->Invisible()); },
      [&] { hero->DefenseAttack(); },
      [&] { hero->OnHooked(0.3f); },
      [&] { hero->LevelUp(); },
      [&] { hero->RecoverEnergy(30); },
      [&] { hero->RecieveCounter({}, combat::DamageArgs().Clone(), 0); },
      [&] { Hit({.damagePoint = 9, .attackType = GenericAttackType(Random::Range(0, 17))}); },
      [&] { Hit({.damagePoint = 9, .additionalEffect = AdditionalEffect::KnockDown}); },
  };
  const auto step = [&] {
    // Keeps the random play going past each death, since a hero left in DeadViewState would sit
    // out the rest of the round.
    hero->SetLockRevivePanel(false);
    if (StateName() == "DeadViewState") hero->Revive();
    Step();
  };
  AddDummy({0, 0, 2});
  // The room has open doorways, with nothing beyond them.
  Spawn(R"({"layer": "Ground", "BoxCollider": {"center": [0, -0.5, 0], "size": [400, 1, 400]}})");
  // 30 rounds of 20 * 60 frames make 36000 frames, which is ten minutes at 60 frames a second. The
  // quiet stretches come on top.
  for (int round = 0; round < 30; ++round) {
    for (int frame = 0; frame < 20 * 60; ++frame) {
      // Releases are posted more often than presses, 0.6 to 0.4, so keys do not simply pile up as
      // held.
      if (Random::Value() < 0.2f)
        Input::PostKey(kKeys[Random::Range(0, int(std::size(kKeys)))], Random::Value() < 0.4f);
      if (Random::Value() < 0.04f) events[Random::Range(0, int(std::size(events)))]();
      step();
    }
    Input::PostReleaseAll();
    // Eight seconds without new input or events let whatever was begun run out before the checks
    // on what it may have left behind.
    for (int frame = 0; frame < 8 * 60; ++frame) step();
    ASSERT_EQ(StateName(), "IdleState");
    ASSERT_TRUE(!hero->IsDead() && input->EnableInput() && Time::Scale() == 1);
    ASSERT_TRUE(Physics::LayersCollide(Layers::Find("Player"), Layers::Find("Enemy")));
    ASSERT_NEAR(hero->TargetPosition().y, 0, 0.15);
    // Layers 1 to 5 lie above the base layer, and a pose still on one of them would cover the idle
    // figure.
    for (int layer = 1; layer < 6; ++layer) ASSERT_EQ(hero->Animator()->CurrentState(layer).name, "Null") << layer;
    hero->Self().SetPosition(kStart);
  }
}

}  // namespace
}  // namespace player
