#pragma once

#include <optional>
#include <string>

#include "server/game/offline_game.h"

/// Brings a save into line with the tables of this build. Nothing here saves or pushes.
namespace server::Repair {

/// What keeps the save from being played with these tables, with its file, row and field; nothing when it can be.
/// Only a save that passes is repaired, so that nothing the tables cannot account for is ever thrown away.
std::optional<std::string> FindUnplayable(const OfflineGame& game);
void All(OfflineGame& game);
/// Refills the slots whose piece is gone, as a bought weapon is after its run.
void VerifyWeaponInstanceID(OfflineGame& game);

}  // namespace server::Repair
