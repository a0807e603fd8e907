/*
 * Turns a press of the attack button into a combo or a charged blow. One state times the press and
 * starts the combo; the other climbs through charge stages, with one looping effect held at a
 * time, and passes to CriticalAttackState. The result travels in the owner's chargeConfig, where
 * the stage and damage point are written just before that change.
 */
#include "player/control/player_combo.h"
#include "player/input/game_input.h"
#include "player/states/player_state.h"
#include "player/states/player_states.h"
#include "presentation/camera/camera_effect_controller.h"

namespace player {

/// Waits until the attack button has proved a tap or a hold, and starts a new combo.
class AttackButtonHoldState final : public PlayerState {
 public:
  using PlayerState::PlayerState;

 private:
  void OnEnter() override { timer = 0; }

  void OnUpdate() override {
    timer += Time::Delta();
    const Ref<GameInput> input = GameInput::Instance();
    // With limits of 0.2 and 0.4 seconds, a release at 0.1 goes on at once, while one at 0.3 is no
    // tap and waits until 0.4.
    const bool tapped = !input->IsButtonHold(owner->chargeConfig.enterInput) && timer < input->holdMinTime;
    if (!tapped && timer < input->holdMaxTime) return;
    if (!owner->CheckInputValid(SealType::Attack)) return ReturnToIdle();
    owner->Combo().StartNewCombo();
  }

  float timer = 0;
};

/// Gathers force in stages while the attack button is held. A full charge lets go by itself.
class AttackChargeState final : public PlayerState {
 public:
  using PlayerState::PlayerState;

 private:
  void OnEnter() override {
    timer = 0;
    currentStage = 0;
    fullStage = false;
    owner->chargeConfig.stage = 0;
    Figure().SetTrigger("Charge");
    Figure().ResetTrigger("ExitCharge");
    Hold(owner->chargeConfig.chargeFx);
  }

  void OnUpdate() override {
    timer += Time::Delta();
    if (IsFull()) return UpdateFullCharge();
    // The timer is not reset between stages, so the durations count from the start of the charge:
    // with 0.5 and 1.2, the second stage takes 0.7 seconds more. The check for a full charge above
    // keeps the index in range.
    if (timer > owner->chargeConfig.stageDuration[currentStage]) ReachNextStage();
    if (IsFull()) return;

    const Ref<GameInput> input = GameInput::Instance();
    if (owner->Energy() < 0) {
      owner->SetEnergy(0);
      input->SetHoldingAttack(false);
      CheckChargeStage();
    } else if (!input->IsButtonHold(owner->chargeConfig.enterInput)) {
      CheckChargeStage();
    }
  }

  void OnExit() override {
    Figure().SetTrigger("ExitCharge");
    Figure().ResetTrigger("Charge");
    Hold(nullptr);
  }

  bool IsFull() const { return currentStage == owner->chargeConfig.stageDuration.size(); }

  void ReachNextStage() {
    const AttackChargeConfig& config = owner->chargeConfig;
    // The index is raised first, so entry 0 is not used here and the table needs one entry more
    // than there are stage durations.
    Hold(config.holdFx.at(++currentStage));
    if (!IsFull()) PlayFx(config.changeFx.at(currentStage));
    if (currentStage == 1) presentation::PlayCameraEffect(config.shakeEffects.at(1));
  }

  void UpdateFullCharge() {
    const AttackChargeConfig& config = owner->chargeConfig;
    if (!std::exchange(fullStage, true)) {
      Hold(nullptr);
      PlayFx(config.changeFx.at(currentStage));
      presentation::PlayCameraEffect(config.shakeEffects.at(currentStage));
    }
    // At full charge neither the button nor the energy is looked at any more; only this point,
    // also counted from the start, releases the blow.
    if (timer > config.releasePoint) CheckChargeStage();
  }

  void CheckChargeStage() const {
    AttackChargeConfig& config = owner->chargeConfig;
    // The position of the first duration not yet passed picks the damage point. With 0.5 and 1.2,
    // a timer of 0.8 gives entry 1, and 1.5 finds none and gives entry 2, so that table too needs
    // one extra entry.
    const auto unreached = std::ranges::find_if(config.stageDuration, [this](float time) { return timer <= time; });
    config.damagePoint = config.stageDamagePoint.at(unreached - config.stageDuration.begin());
    config.stage = static_cast<int>(std::min(currentStage, config.releaseFx.size() - 1));
    hsm->ChangeState("CriticalAttackState");
  }

  void Hold(const Ref<ParticleSystem>& fx) {
    StopFx(std::exchange(previousHoldFx, fx));
    PlayFx(fx);
  }

  float timer = 0;
  Ref<ParticleSystem> previousHoldFx;
  size_t currentStage = 0;
  bool fullStage = false;
};

OwnedStates MakeChargeStates(PlayerController& player) {
  return MakeStates<AttackButtonHoldState, AttackChargeState>(player, player.hsm);
}

}  // namespace player
