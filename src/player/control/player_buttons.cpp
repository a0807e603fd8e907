/*
 * Turns the state of the buttons into one pending press and acts on it frame by frame. UpdateInput
 * lets an old press lapse, reads the buttons and the stick, then hands the pending press to the
 * handler for its kind. A handler that returns before AcceptInput leaves the press waiting for a
 * later frame; AcceptInput clears it, whether or not an action came of it.
 */
#include "player/control/player_buttons.h"

#include "player/control/player_combo.h"
#include "player/control/player_motor.h"
#include "player/input/game_input.h"
#include "player/pickup/player_pick_item_manager.h"
#include "player/player_controller.h"
#include "screens/run/in_game_kpi_manager.h"

namespace player {

PlayerButtons::PlayerButtons(PlayerController& owner) : owner(owner), inputTimer(owner.attributeConfig.inputTTL) {}

void PlayerButtons::UpdateInput() {
  if (owner->IsDead()) return;
  collectProtectTimer -= Time::UnscaledDelta();
  ExpirePress();
  ReadButtons();
  owner->Motor().ReadStick();
  switch (pendingInput) {
    case VirtualButton::Fire:
      return HandleFireButton();
    case VirtualButton::AttackB:
      return DoChangeWeapon();
    case VirtualButton::Attack:
      return HandleAttackButton();
    default:
      return;
  }
}

void PlayerButtons::ExpirePress() {
  inputTimer.Update();
  // An attack does not lapse here. A shot or a swap does once inputTTL has run out, but a held
  // fire button keeps resetting the timer in ReadButtons.
  if (!inputTimer.IsEnd() || pendingInput == VirtualButton::None || IsPendingAttackInput()) return;
  if (owner->hsm.EnableDebug()) Log::Info("Input {0} timeout", pendingInput);
  pendingInput = VirtualButton::None;
}

void PlayerButtons::ReadButtons() {
  using enum VirtualButton;
  const Ref<GameInput> input = GameInput::Instance();
  const auto pressed = [&](VirtualButton button) { return input->IsButtonDown(button) || input->IsButtonHold(button); };
  const bool swaps = input->IsButtonDown(AttackB);
  // The pause after a pick-up keeps its press from starting a swing; a press that uses something is never dropped.
  const bool interacts = input->CollectState() == ButtonState::Interactable;
  // Attack wins when several buttons are down, and leaves inputTimer alone because it does not
  // lapse. With a pause of 0.3 s, collectProtectTimer still stands near 0.2 a tenth of a second
  // after a pick-up, so a held attack button is ignored unless the state is Interactable.
  if ((collectProtectTimer <= 0 || interacts) && pressed(Attack)) {
    pendingInput = Attack;
  } else if (swaps || pressed(Fire)) {
    // A tap that ends within its first frame is a shot too: on a slow phone that is most taps.
    pendingInput = swaps ? AttackB : Fire;
    inputTimer.Reset();
  }
}

void PlayerButtons::AcceptInput(bool resetProtectTimer) {
  if (owner->hsm.EnableDebug()) Log::Info("Accept Input {0}", pendingInput);
  pendingInput = VirtualButton::None;
  if (resetProtectTimer) collectProtectTimer = InputProtectTime;
}

void PlayerButtons::HandleAttackButton() {
  const ButtonState collectState = GameInput::Instance()->CollectState();
  // Returning without AcceptInput keeps the attack pending, so a press made during a swing is
  // still there when one of these states is reached.
  if (collectState == ButtonState::Interactable || !owner->hsm.In("IdleState", "ShieldDefenseState")) return;
  const bool inCombo = owner->attributeConfig.comboValid;
  if (collectState == ButtonState::Collect && !inCombo) return PickUp();

  owner->ExitInvisible();
  if (owner->CheckInputValid(SealType::Attack)) {
    owner->chargeConfig.enterInput = VirtualButton::Attack;
    if (!inCombo) owner->Combo().RandomizeAttackPattern();
    owner->Combo().DoChangeComboAttackState();
    screens::ReportKPI(data::KPIType::Useweapon);
  }
  AcceptInput(false);
}

void PlayerButtons::PickUp() {
  if (!owner->ignorePickItem) PlayerPickItemManager::Instance()->PickCurrentItem();
  GameInput::Instance()->CancelAllJoystickerInput();
  owner->ExitInvisible();
  AcceptInput(true);
}

void PlayerButtons::HandleFireButton() {
  if (owner->hsm.In("ShootState") || (owner->InAttackState() && !owner->attributeConfig.attackEnd)) return;
  owner->ExitInvisible();
  // The press is spent before the seal is checked, so a sealed player does not fire late from it.
  AcceptInput(false);
  if (!owner->CheckInputValid(SealType::Attack)) return;
  owner->NotifyPlayerInput.Raise(InputType::Attack);
  owner->hsm.ChangeState("ShootState");
}

void PlayerButtons::DoChangeWeapon() {
  if (!owner->CanChangeWeapon()) return;
  screens::ReportKPI(data::KPIType::SwitchWeapon);
  AcceptInput(false);
  owner->DrawOtherWeapon();
  // From plain idle the swap only changes the weapon; otherwise it asks at once for the first
  // swing of a fresh pattern.
  if (!owner->hsm.In("IdleState") || owner->attributeConfig.comboValid) owner->Combo().StartNewCombo();
  owner->NotifyCurrentWeaponChanged();
}

}  // namespace player
