#pragma once

#include "foundation/states/state.h"

namespace player {

class PlayerController;

/// Every state of the player.
OwnedStates MakePlayerStates(PlayerController& player);

// The families, each in the file of its name.
OwnedStates MakeSwingStates(PlayerController& player);
OwnedStates MakeChargeStates(PlayerController& player);
OwnedStates MakeShieldStates(PlayerController& player);
OwnedStates MakeShootStates(PlayerController& player);
OwnedStates MakeEvasionStates(PlayerController& player);
OwnedStates MakeSkillStates(PlayerController& player);
OwnedStates MakeControlStates(PlayerController& player);
OwnedStates MakeLifeStates(PlayerController& player);
OwnedStates MakePickUpStates(PlayerController& player);

}  // namespace player
