#pragma once

#include "engine/core/flags.h"
#include "foundation/namespaces.h"

namespace player {

/// What the game reads in place of keys and touches. `AttackB` swaps the weapon; `SkillB` also holds the shield.
enum class VirtualButton {
  None = 0,
  Horizontal = 1,
  Vertical = 2,
  Up = 4,
  Down = 8,
  Attack = 16,
  SkillA = 32,
  SkillB = 64,
  AttackB = 128,
  ShootX = 256,
  ShootY = 512,
  Fire = 1024,
  SkillC = 2048,
  Roll = 4096,
};
FLAG_OPERATORS(VirtualButton);

/// What the attack button would do. In `Interactable`, something other than the player takes the press.
enum class ButtonState { Attack, Collect, Interactable };

/// The movement joystick stays put, appears under the finger, or moves to the finger within a region.
enum class JoystickerMode { Fixed, Floating, FixedFloating };

}  // namespace player
