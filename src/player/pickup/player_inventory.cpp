/*
 * Keeps a signed count for each item id, whose type is fixed when the id is first collected.
 */
#include "player/pickup/player_inventory.h"

namespace player {

REGISTER_TYPE(PlayerInventory, Component);

void PlayerInventory::CollectNewItem(const std::string& itemID, data::ItemType type, int count) {
  if (!inventory.Contains(itemID)) inventory[itemID].itemType = type;
  inventory[itemID].number += count;
}

void PlayerInventory::ConsumeItem(const std::string& itemID, int count) {
  // An id that was never collected gains no entry here.
  if (inventory.Contains(itemID)) inventory[itemID].number -= count;
}

}  // namespace player
