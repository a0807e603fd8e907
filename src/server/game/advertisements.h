#pragma once

#include "server/game/offline_game.h"

/// How often each rewarded video has been watched today, and when it may be watched again.
namespace server::Advertisements {

/// Frees the videos whose wait is over, and sets the alarm for the end of the next wait.
void StartCountdown(OfflineGame& game);
/// For a new day.
void ResetAdState(OfflineGame& game);

}  // namespace server::Advertisements
