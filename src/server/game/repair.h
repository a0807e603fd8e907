#pragma once

#include "server/game/offline_game.h"

/// Brings a save into line with the tables of this build. Nothing here saves or pushes.
namespace server::Repair {

void All(OfflineGame& game);
/// Refills the slots whose piece is gone, as a bought weapon is after its run.
void VerifyWeaponInstanceID(OfflineGame& game);

}  // namespace server::Repair
