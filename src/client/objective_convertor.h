#pragma once

#include <string_view>

#include "data/config/mission_enums.h"
#include "foundation/namespaces.h"

/// Reports the player's deeds to the server, but only those that an open mission counts.
namespace client::ObjectiveConvertor {

void UpdateObjective(data::KPIType type, int count);
/// For the missions that name this enemy at this difficulty.
void VerifyLevelEnemy(std::string_view enemyID, int count, std::string_view level);
/// The same at the difficulty of the current run.
void KillEnemyObjective(std::string_view enemyID, int count);

}  // namespace client::ObjectiveConvertor
