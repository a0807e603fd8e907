/*
 * Spawns pickups and treasure boxes from its templates and enters them in the current room. A
 * pickup from `NewPickup` is still blank and at rest height; the caller must fill it, throw it and
 * enter it in a room, in that order, as `DropItem` does.
 */
#include "dungeon/drops/drop_manager.h"

#include "dungeon/drops/blueprint_drop_item.h"
#include "dungeon/elements/game_element_controller.h"
#include "dungeon/elements/treasure_box.h"

namespace dungeon {

REGISTER_TYPE(DropManager, Component);

void DropManager::Describe(Type<DropManager>& type) {
  using T = DropManager;
  type.Fields<&T::dropConfigID, &T::challengeDrop, &T::commonDropTemplate, &T::treasureTemplate, &T::soulTemplate,
              &T::goldTreasure>();
}

Ref<BlueprintDropItem> DropManager::NewPickup(Vec3 position) const {
  return GameElementController::Instance()
      ->Spawn(commonDropTemplate, WithY(position, BlueprintDropItem::kRestHeight))
      ->GetComponent<BlueprintDropItem>();
}

void DropManager::DropItem(const std::string& itemID, data::ItemType type, int instanceID, Vec3 position) const {
  const Ref<BlueprintDropItem> item = NewPickup(position);
  item->Init(instanceID, itemID, type);
  // The item already stands at this point, so it hops on the spot.
  item->Drop(position);
  // Comes after `Drop`, so that the room records the landing point.
  item->EnterRoom();
}

void DropManager::RaiseBox(const std::vector<std::string>& dropRows, Vec3 position) const {
  const auto box = GameElementController::Instance()->Spawn(treasureTemplate, position)->GetComponent<TreasureBox>();
  box->dropConfigID = dropRows;
  box->EnableTreasureMove();
  box->EnterRoom();
}

void DropManager::AddDropItem(const std::string& itemID, data::ItemType type) {
  // Other types are ignored. A rune dropped twice is listed twice.
  if (type == data::ItemType::Rune) droppedItemList.push_back(itemID);
}

}  // namespace dungeon
