/*
 * Runs the player's shield from the press of its button to the parry, the riposte and the guard.
 * ShieldButtonHoldState sorts the press: a tap leads to ShieldAttackState, a longer hold to
 * ShieldDefenseState, and a raise still held when its time is up passes into the guard as well.
 * The states share one ShieldAttackConfig, whose attackSuccess flag settles whether a raise costs
 * energy, and one shield object that moves between hand and back.
 */
#include "foundation/time/time_controller.h"
#include "player/customization/customization_controller.h"
#include "player/input/game_input.h"
#include "player/states/player_state.h"
#include "player/states/player_states.h"
#include "presentation/camera/camera_effect_controller.h"
#include "presentation/particles/particle_lifetime.h"

namespace player {

/// What the states of the shield share.
class ShieldState : public TimedState {
 public:
  using TimedState::TimedState;

 protected:
  static bool IsButtonHeld() { return GameInput::Instance()->IsButtonHold(VirtualButton::SkillB); }

  ShieldAttackConfig& Shield() const { return owner->shieldAttackConfig; }
  void TakeInHand() const { Mount(owner->attributeConfig.handPoint); }
  void PutAway() const { Mount(owner->attributeConfig.backPoint); }
  void AnimateHand(std::string_view animation) const { Shield().handAnimator->Play(animation, 0, 0); }

 private:
  // Keeping the local pose gives the shield the same offset from whichever point holds it. When a
  // raise passes into the guard, its PutAway has to come before the guard's TakeInHand, because
  // the last call wins.
  void Mount(const Ref<SceneObject>& point) const { owner->attributeConfig.shiled->SetParent(point, Keep::LocalPose); }
};

/// Tells a tap of the shield button from a hold.
class ShieldButtonHoldState final : public ShieldState {
 public:
  using ShieldState::ShieldState;

 private:
  void OnEnter() override {
    Begin(GameInput::Instance()->holdMaxTime);
    interrupt = true;
  }

  void OnUpdate() override {
    Tick("ShieldDefenseState");
    // With a holdMinTime of 0.2 s and a holdMaxTime of 0.5 s, letting go at 0.1 s is a tap, while
    // letting go at 0.3 s waits out the timer and still asks for the guard.
    const bool tapped = !IsButtonHeld() && Elapsed() < GameInput::Instance()->holdMinTime;
    if (tapped) hsm->ChangeState("ShieldAttackState");
    // Stays true until this state has chosen its own way out, by tap or by timer. If something
    // else ends it first, OnExit has to stop the effect itself.
    interrupt = !tapped && !timer.IsEnd();
  }

  void OnExit() override {
    if (interrupt) StopFx(Shield().defendFx);
  }

  bool interrupt = false;
};

/// Raises the shield to parry. A raise that parries nothing costs energy.
class ShieldAttackState final : public ShieldState {
 public:
  using ShieldState::ShieldState;

 private:
  void OnEnter() override {
    Begin(Shield().shieldAttackDuration);
    Figure().ResetTrigger("DefenseAttack");
    PlayFromStart(Shield().startDefense, Animator::kAnyLayer);
    TakeInHand();
    Shield().validAttackState = false;
    PlayFx(Shield().handInFx);
    Shield().handEffect->SetActive(true);
    AnimateHand("FadeIn");
    HandSchedule()->ClearScheduleTask();
    owner->customization->SetEnableLeftHandItems(false);
  }

  void OnUpdate() override {
    Tick(IsButtonHeld() ? "ShieldDefenseState" : "IdleState");
    if (IsWithin(Shield().validAttackRange)) Shield().validAttackState = true;
    if (!timer.IsEnd() || IsButtonHeld()) return;
    StopFx(Shield().defendFx);
    Figure().CrossFade(kNoAnimation, kLoweringSeconds, AnimatorLayer::kDefence);
  }

  void OnExit() override {
    PutAway();
    // Reading the flag also resets it, so one parry spares one raise. A raise that is cut short
    // pays like one that ran its time: with 10 energy and a cost of 15, the clamp leaves 0.
    if (!std::exchange(Shield().attackSuccess, false)) {
      owner->SetEnergy(Clamp(owner->Energy() - Shield().shieldAttackEnergy, 0, owner->MaxEnergy()));
      AnimateHand("FadeOut");
      HandSchedule()->StartScheduleTask();
    }
    owner->customization->SetEnableLeftHandItems(true);
  }

  Ref<presentation::ScheduleFxUtility> HandSchedule() const {
    return Shield().handEffect->GetComponent<presentation::ScheduleFxUtility>();
  }

  static constexpr float kLoweringSeconds = 0.1f;
};

/// The riposte after a parry.
class DefenseAttackState final : public ShieldState {
 public:
  using ShieldState::ShieldState;

 private:
  void OnEnter() override {
    Begin(Shield().attackDuration);
    PlayFromStart("FanJi_DJ", AnimatorLayer::kDefence);
    PlayFx(Shield().fx);
    Shield().attackTimeScale->EnableTimeScale(true);
    presentation::PlayCameraEffect(Shield().attackCameraEffect);
    StopFx(Shield().defendFx);
    Shield().handEffect->SetActive(true);
    handOut = false;
  }

  void OnUpdate() override {
    Tick();
    Motor().Slide(StepTo(Shield().moveCurve.Evaluate(Progress())));
    if (timer.Exceed(Shield().handOutPoint) && !std::exchange(handOut, true)) AnimateHand("FadeOut");
  }

  void OnExit() override {
    StopFx(Shield().fx);
    Shield().handEffect->SetActive(false);
  }

  bool handOut = false;
};

/// Walks behind the shield for as long as the button and the energy last.
class ShieldDefenseState final : public ShieldState {
 public:
  using ShieldState::ShieldState;

 private:
  void OnEnter() override {
    TakeInHand();
    PlayFx(Shield().defendFx);
    // A trigger set by an earlier OnExit may still be waiting, and could lower the shield just as
    // it is raised.
    Figure().ResetTrigger("ReleaseShield");
    Figure().Play(Motor().IsSteering() ? Shield().moveDefense : Shield().defenseState, AnimatorLayer::kDefence);
    ShowGait();
  }

  void OnUpdate() override {
    Motor().Slide(Motor().moveDirection * owner->attributeConfig.holdShieldSpeed * Time::Delta());
    Motor().FaceStick();
    ShowGait();

    // The unclamped value is kept because its sign shows that the energy ran out. With 0.2 energy,
    // a rate of 20 a second and a frame of 0.02 s, energyLeft is -0.2: 0 is stored and the guard
    // ends.
    const float energyLeft = owner->Energy() - Shield().holdShieldEnergy * Time::Delta();
    owner->SetEnergy(std::max(energyLeft, 0.0f));
    if (energyLeft < 0) GameInput::Instance()->SetHoldingDefense(false);
    if (energyLeft < 0 || !IsButtonHeld()) ReturnToIdle();
  }

  void OnExit() override {
    Figure().SetTrigger("ReleaseShield");
    PutAway();
    SetGait(Figure(), Gait::Standing);
    StopFx(Shield().defendFx);
  }

  void ShowGait() const { SetGait(Figure(), Motor().IsSteering() ? Gait::Walking : Gait::Standing); }
};

OwnedStates MakeShieldStates(PlayerController& player) {
  return MakeStates<ShieldButtonHoldState, ShieldAttackState, DefenseAttackState, ShieldDefenseState>(player,
                                                                                                      player.hsm);
}

}  // namespace player
