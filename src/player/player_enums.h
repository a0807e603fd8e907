#pragma once

#include "engine/core/flags.h"
#include "foundation/namespaces.h"

namespace player {

enum class HpState { Normal, Low, VeryLow };

/// What the player has just done, for enemies that react to it.
enum class InputType { Attack, Move, Skill, Roll };

/// What a seal forbids.
enum class SealType { None = 0, Attack = 1, Skill = 2, Roll = 4, Move = 8 };
FLAG_OPERATORS(SealType);

/// The phase of a timed attack. Its box is on during `Attack`.
enum class AttackState { Prepare, Attack, End, ComboWait };

}  // namespace player
