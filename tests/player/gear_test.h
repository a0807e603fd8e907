/*
 * Makes gear from the game's tables and puts it on the hero, for tests that count exact damage or
 * bullets. Item pairs a table row with a fresh record, and Equip sends the result through the same
 * handler that serves the inventory's change event.
 */
#pragma once

#include "data/config/game_data_set.h"
#include "data/models/gear/weapon_item_model.h"
#include "game_support/player_test.h"
#include "player/customization/customization_controller.h"
#include "player/shooting/reloading_controller.h"

namespace player {

/// The player, with items made from the game's tables.
class GearTest : public PlayerTest {
 protected:
  /// Without affixes or a characteristic.
  OwnedGear Item(const std::string& id, int level = 1) {
    const auto record = std::make_shared<data::WeaponItem>();
    // Raised before use, so the first piece gets 1001 and no two pieces of one test share an id.
    record->SetInstanceID(++lastInstanceID);
    record->SetItemID(id);
    record->SetLevel(level);
    return data::WeaponItemModel::Create(data::GameDataSet::Instance().GetWeaponItemData(id), record);
  }

  /// It never strikes critically.
  void Equip(WeaponPosition position, const std::string& id) {
    hero->customization->OnChangeWeaponEvent(position, Item(id), true);
    // Set after the change, so that nothing the new weapon brings can raise the chances again.
    SetAttribute("CriticalPropability", 0);
    SetAttribute("FirearmCriticalPropability", 0);
  }

  ReloadingController& Magazine() const { return *hero->reloadingController; }

 private:
  int lastInstanceID = 1000;
};

}  // namespace player
