/*
 * Moves the player quickly through enemies, either as a roll or as a jump backward. The shared
 * base runs the timer, the slide, the effects and the span of invincibility, while the two derived
 * states supply the config and the sense of travel. Entry opens the way through enemies, and exit
 * closes it and ends invincibility, so overrides have to call the base versions.
 */
#include "combat/runes/rune_container.h"
#include "player/states/player_state.h"
#include "player/states/player_states.h"
#include "presentation/trails/vertex_particle.h"
#include "screens/run/in_game_kpi_manager.h"

namespace player {

/// A quick move through enemies, invincible for a part of its way.
class EvasionState : public TimedState {
 public:
  using TimedState::TimedState;

 protected:
  void OnEnter() override {
    Begin(Config().duration);
    owner->ResetAnimator();
    owner->Self().SetForward(Motor().cahcedValidMoveDirection);
    PlayerMotor::PassThroughAllEnemies(true);
    PlayFx(Config().fx);
    if (Config().rollFx) Config().rollFx->Emit(true, GoesBackward());
    Config().effect.ResetAction();
  }

  void OnUpdate() override {
    // A player who dies on the way still finishes the move and only then falls.
    Tick(owner->IsDead() ? "DeadState" : "IdleState");
    // The curve scales a speed, not a distance: a value of 0.5 with a dashSpeed of 10 moves 0.1
    // units in a frame of 0.02 seconds.
    const float speed = Config().dashSpeedCurve.Evaluate(Progress()) * Config().dashSpeed;
    Motor().Slide(Motor().cahcedValidMoveDirection * (GoesBackward() ? -speed : speed) * Time::Delta());
    Config().effect.OnUpdate(Elapsed());
    // The range includes its start but not its end, and is measured in seconds, not as a share of
    // the duration.
    Config().invincible = IsWithin(Config().invincibleRange);
  }

  void OnExit() override {
    PlayerMotor::PassThroughAllEnemies(false);
    StopFx(Config().fx);
    if (Config().rollFx) Config().rollFx->Emit(false, false);
    Config().effect.ExitAction();
    Config().invincible = false;
  }

  virtual SideStepConfig& Config() const = 0;
  virtual bool GoesBackward() const = 0;
};

/// The roll. Near its end the player can run out of it, or roll again.
class SideStepState final : public EvasionState {
 public:
  using EvasionState::EvasionState;

 private:
  void OnEnter() override {
    // Without a direction the roll goes where the player faces. This has to precede the base
    // entry, which turns the player along the stored direction; the slide then reads it every
    // frame.
    if (IsZero(Motor().cahcedValidMoveDirection)) Motor().cahcedValidMoveDirection = Facing();
    EvasionState::OnEnter();
    PlayFromStart("Boost", AnimatorLayer::kDefence);
    Config().acceptInput = false;
    owner->NotifyPlayerInput.Raise(InputType::Roll);
    screens::ReportKPI(data::KPIType::TakeRoll);
  }

  void OnUpdate() override {
    EvasionState::OnUpdate();
    // Before this point the roll cannot be left by steering. A dead player stops here too, so that
    // running out to idle cannot replace the fall.
    if (!timer.Exceed(Config().acceptInputPoint) || owner->IsDead()) return;
    Config().acceptInput = true;
    owner->AcceptInput();
    if (!Motor().IsSteering()) return;
    Figure().CrossFade(kNoAnimation, kRunOutSeconds, AnimatorLayer::kDefence);
    ReturnToIdle();
  }

  void OnExit() override {
    EvasionState::OnExit();
    // This runs on every exit, so a roll that is cut short takes the rune's effect as well.
    if (const auto runes = combat::RuneContainer::Existing())
      runes->TakeRuneEffect(data::RuneEffect::Besom, owner->Self());
  }

  SideStepConfig& Config() const override { return owner->sideStepConfig; }
  bool GoesBackward() const override { return false; }

  static constexpr float kRunOutSeconds = 0.2f;
};

/// The jump backward.
class RollBackState final : public EvasionState {
 public:
  using EvasionState::EvasionState;

 private:
  void OnEnter() override {
    EvasionState::OnEnter();
    PlayFromStart("JumpBack", AnimatorLayer::kAction);
  }

  void OnExit() override {
    EvasionState::OnExit();
    owner->AcceptInput();
  }

  SideStepConfig& Config() const override { return owner->rollBackConfig; }
  bool GoesBackward() const override { return true; }
};

OwnedStates MakeEvasionStates(PlayerController& player) {
  return MakeStates<SideStepState, RollBackState>(player, player.hsm);
}

}  // namespace player
