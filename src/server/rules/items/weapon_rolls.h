#pragma once

#include "server/game/offline_game.h"

namespace server {

/// What chance adds to a weapon.
struct WeaponAdditions {
  AffixMap affixes;
  int extraDurability = 0;
  std::shared_ptr<CharacteristicItem> characteristic = std::make_shared<CharacteristicItem>();
};

WeaponAdditions RollAdditions(const WeaponItemData& row, WeaponQuality quality);
/// Replaces whatever additions the weapon had, and makes it whole.
void InstallAdditions(WeaponItem& weapon, const WeaponItemData& row, const WeaponAdditions& additions);

// A new weapon has an instance id that no other has, and is in no container yet.

/// At its first level, with a characteristic but no affixes.
std::shared_ptr<WeaponItem> MakePlainWeapon(const OfflineGame& game, const WeaponItemData& row);
/// For one run, at the level to which the player has raised their own.
std::shared_ptr<WeaponItem> MakeRunWeapon(const OfflineGame& game, const WeaponItemData& row, WeaponQuality quality);

}  // namespace server
