#pragma once

#include "server/game/offline_game.h"

/// The three sets of missions: those that unlock something, the achievements and the day's.
namespace server::Missions {

/// Adds the missions that the save lacks, and gives every open one its objective.
void BeginMission(OfflineGame& game);
/// Draws a new day's missions, and announces them.
void ResetDailyMission(OfflineGame& game);
/// Ends a mission whatever its state, so that no later event reopens it.
void Claim(OfflineGame& game, data::MissionItem& mission);

}  // namespace server::Missions
