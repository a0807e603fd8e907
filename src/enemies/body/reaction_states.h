#pragma once

#include <string_view>

#include "foundation/states/state.h"

namespace enemies {

class PluggableEnemy;

/// The states that every enemy has, whatever its template says: waiting in the pool, stunned, parried, frozen,
/// frightened, and on its way back to the pool.
OwnedStates MakeReactionStates(PluggableEnemy& enemy);

/// Asks for one of those states, or starts its time again when the enemy is in it already.
void EnterOrProlong(PluggableEnemy& enemy, std::string_view stateName);

}  // namespace enemies
