/*
 * Applies an energy or health power-up to the hero at once, and reports whether it was used,
 * refused because the bar is full, or meant for carrying.
 */
#include "dungeon/drops/refreshment.h"

#include "data/config/attribute_type.h"
#include "data/config/rows/item_rows.h"
#include "player/player_controller.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"

namespace dungeon {

Refreshment TakeRefreshment(const data::PowerUpItemData& row) {
  if (row.PutInBag) return Refreshment::NotOne;
  player::PlayerController& hero = *player::PlayerController::Instance();
  if (row.Type == data::PowerUpType::Energy) {
    if (hero.IsFullEnergy()) return Refreshment::Refused;
    hero.RecoverEnergy(std::floor(row.Value * (1 + hero.Attribute(data::AttributeType::MagicPointPercent))));
  } else if (row.Type == data::PowerUpType::Hp) {
    if (hero.IsFullHp()) return Refreshment::Refused;
    // Value is a share of the Hp attribute here, but an amount for energy: 130 Hp and 0.25 restore
    // 32.
    hero.RecoverHP(std::floor(hero.Attribute(data::AttributeType::Hp) * row.Value));
  } else {
    return Refreshment::NotOne;
  }
  if (const auto inventory = screens::InGameInventoryViewModel::Existing()) inventory->PlayPowerUpItemFx(row.Type);
  return Refreshment::Taken;
}

}  // namespace dungeon
