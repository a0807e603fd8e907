#pragma once

#include "server/game/offline_game.h"

/// The hearts that pay for runs. They return one by one up to the capacity, which a gift may exceed.
namespace server::Hearts {

void AddHeart(OfflineGame& game, int amount);
/// Adds the hearts that have returned since the refill began, and sets the alarm for the next one.
void BeginHeart(OfflineGame& game);

}  // namespace server::Hearts
