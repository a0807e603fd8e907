#pragma once

#include "foundation/time/timer.h"
#include "player/input/virtual_button.h"

namespace player {

class PlayerController;

/// Keeps the one press that waits for its turn, and acts on it. An attack waits until it is taken; a swap or a shot
/// lapses after a moment.
class PlayerButtons {
 public:
  explicit PlayerButtons(PlayerController& owner);

  void UpdateInput();
  VirtualButton PendingInput() const { return pendingInput; }
  bool IsPendingAttackInput() const { return pendingInput == VirtualButton::Attack; }
  void AcceptInput(bool resetProtectTimer);
  void DoChangeWeapon();

 private:
  /// How long the attack button is ignored after a pick-up, so that the same press starts no swing. It is real time: a
  /// box that stopped the level meantime has outlasted that press, and must not hold up the next.
  static constexpr float InputProtectTime = 0.3f;

  void ExpirePress();
  void ReadButtons();
  void HandleAttackButton();
  void HandleFireButton();
  void PickUp();

  const Ref<PlayerController> owner;
  VirtualButton pendingInput = VirtualButton::None;
  Timer inputTimer;
  float collectProtectTimer = 0;
};

}  // namespace player
