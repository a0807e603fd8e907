#include "combat/buffs/buff_controller.h"
#include "data/config/attribute_type.h"
#include "engine/core/random.h"
#include "player/control/player_combo.h"
#include "player/customization/customization_controller.h"
#include "player/input/game_input.h"
#include "player/states/player_state.h"
#include "player/states/player_states.h"
#include "player/targeting/combo_controllers.h"

namespace player {

/// Breaks off what the player was doing, and lets them reel through enemies.
class StaggerState : public TimedState {
 public:
  using TimedState::TimedState;

 protected:
  void BeginStagger(float duration, std::string_view trigger) {
    Begin(duration);
    owner->ResetAnimator();
    Figure().SetTrigger(trigger);
    owner->Combo().Interrupt();
    PlayerMotor::PassThroughWalkers(true);
  }

  void OnExit() override {
    Figure().Play(kNoAnimation, AnimatorLayer::kHurt);
    PlayerMotor::PassThroughWalkers(false);
  }
};

/// The flinch from a hit, away from the attacker.
class HurtState final : public StaggerState {
 public:
  using StaggerState::StaggerState;

 private:
  void OnEnter() override {
    backHurt = glm::dot(Facing(), owner->hurtConfig.hurtDirection) > 0;
    BeginStagger(owner->hurtConfig.duration, backHurt ? "BackHurt" : "Hurt");
    Figure().SetTrigger("RedEffect");
  }

  void OnUpdate() override {
    const HurtConfig& config = owner->hurtConfig;
    const float sign = backHurt ? -1 : 1;
    Tick();
    Motor().Slide(sign * StepTo(config.curve.Evaluate(Progress()) * config.distanceScale * config.additionScale));
    Motor().TurnToward(-sign * config.hurtDirection, Progress());
  }

  void OnExit() override {
    StaggerState::OnExit();
    owner->AcceptInput();
  }

  /// The attacker is in front, so the player reels backward.
  bool backHurt = false;
};

/// The recoil from an enemy's counter, which a stun follows.
class PreDizzyState final : public StaggerState {
 public:
  using StaggerState::StaggerState;

 private:
  void OnEnter() override { BeginStagger(owner->dizzyConfig.preDizzy, "DizzyHurt"); }

  void OnUpdate() override {
    Tick("DizzyState");
    Motor().Slide(-StepTo(owner->dizzyConfig.curve.Evaluate(Progress()) * owner->dizzyConfig.distanceScale));
  }

  void OnExit() override {
    StaggerState::OnExit();
    if (!timer.IsEnd()) owner->dizzyConfig.counterAttack = false;
  }
};

/// Thrown onto the back, where no hit lands.
class KnockDownState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    Begin(owner->hurtConfig.knockDownDuration);
    Figure().SetTrigger("KnockDown");
  }

  void OnUpdate() override {
    const HurtConfig& config = owner->hurtConfig;
    Tick();
    if (Elapsed() >= config.knockBackTime) return;
    Motor().Slide(-StepTo(config.knockDownCurve.Evaluate(Elapsed() / config.knockBackTime) * config.knockDownScale));
  }

  void OnExit() override {
    Figure().CrossFade(kNoAnimation, kRisingSeconds, AnimatorLayer::kHelpless);
    owner->AcceptInput();
  }

  static constexpr float kRisingSeconds = 0.1f;
};

/// Takes the controls away for the length of a debuff.
class HelplessState : public TimedState {
 public:
  using TimedState::TimedState;

 protected:
  void LoseControl(float duration) {
    Begin(duration);
    GameInput::Instance()->SetEnableInput(false);
  }

  void RegainControl(const Ref<combat::IBuff>& debuff) const {
    GameInput::Instance()->SetEnableInput(true);
    owner->buffController->ConfirmBuffRemoved(debuff);
    owner->AcceptInput();
  }
};

/// Stunned. After an enemy's counter its blow lands a set time into the stun and breaks the combo.
class DizzyState final : public HelplessState {
 public:
  using HelplessState::HelplessState;

 private:
  void OnEnter() override {
    DizzyConfig& config = owner->dizzyConfig;
    const float resisted = owner->Attribute(data::AttributeType::LessDizzyTime);
    if (resisted > 0) PlayFx(owner->hurtConfig.ignoreDamageFx);
    LoseControl(config.actualDuration - resisted);
    PlayFx(config.dizzyFx);
    // After a counter the recoil's animation leads into the stun's by itself.
    damaged = !std::exchange(config.counterAttack, false);
    if (damaged) Figure().SetTrigger("Dizzy");
  }

  void OnUpdate() override {
    // A death during the stun is not kept waiting for its end; a request for it may have been passed over in the
    // frame that began the stun.
    if (owner->IsDead()) return hsm->ChangeState("DeadState");
    Tick("IdleState");
    if (damaged || Elapsed() < owner->dizzyConfig.counterEffectTime) return;
    damaged = true;
    owner->comboController->InterruptCombo();
  }

  void OnExit() override {
    StopFx(owner->dizzyConfig.dizzyFx);
    owner->dizzyConfig.damagePoint = 0;
    Figure().CrossFade(kNoAnimation, kRecoverSeconds, AnimatorLayer::kHelpless);
    owner->ResetAnimator();
    RegainControl(owner->dizzyConfig.buff);
  }

  static constexpr float kRecoverSeconds = 0.2f;

  /// The counter's blow has landed, or there is none.
  bool damaged = false;
};

/// Frozen in mid-pose.
class FrozenState final : public HelplessState {
 public:
  using HelplessState::HelplessState;

 private:
  void OnEnter() override {
    LoseControl(owner->frozenConfig.duration);
    Figure().SetEnabled(false);
  }

  void OnUpdate() override { Tick(); }

  void OnExit() override {
    Figure().SetEnabled(true);
    owner->ResetAnimator();
    RegainControl(owner->frozenConfig.buff);
  }
};

/// Runs about in terror, turning at walls and at whim.
class FearState final : public HelplessState {
 public:
  using HelplessState::HelplessState;

 private:
  void OnEnter() override {
    LoseControl(owner->fearConfig.duration);
    randomTimer.SetDuration(TimeToNextTurn());
    Figure().SetTrigger("EnterFear");
    Figure().ResetTrigger("ExitFear");
    owner->customization->SetEnableAllWeapon(false);
  }

  void OnUpdate() override {
    const FearConfig& config = owner->fearConfig;
    Tick();
    randomTimer.Update();
    // By angle, since a blend of two opposite directions would never begin the turn.
    if (!IsZero(config.direction)) {
      owner->Self().SetRotation(
          Slerp(owner->Self().Rotation(), LookRotation(config.direction), Time::Delta() * config.rotateSpeed));
    }
    const bool isTurning = !IsZero(config.direction) && Angle(Facing(), config.direction) > kTurnedWithin;
    if (Motor().Walk(Facing() * config.moveSpeed * Time::Delta()).sides && !isTurning) {
      RandomRotation();
    } else if (randomTimer.IsEnd()) {
      randomTimer = Timer(TimeToNextTurn());
      RandomRotation();
    }
  }

  void OnExit() override {
    Figure().ResetTrigger("EnterFear");
    Figure().SetTrigger("ExitFear");
    RegainControl(owner->fearConfig.buff);
    owner->customization->SetEnableAllWeapon(true);
  }

  float TimeToNextTurn() const {
    return Random::Range(owner->fearConfig.randomRange.x, owner->fearConfig.randomRange.y);
  }

  void RandomRotation() const {
    static constexpr float kTurns[] = {90, -90, -180, 180};
    owner->fearConfig.direction = Yaw(kTurns[Random::Range(0, static_cast<int>(std::size(kTurns)))]) * Facing();
  }

  static constexpr float kTurnedWithin = 15;

  Timer randomTimer;
};

OwnedStates MakeControlStates(PlayerController& player) {
  return MakeStates<HurtState, PreDizzyState, KnockDownState, DizzyState, FrozenState, FearState>(player, player.hsm);
}

}  // namespace player
