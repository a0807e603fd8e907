#pragma once

#include "data/config/item_enums.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace player {

/// Counts items by their ids.
class PlayerInventory final : public Component {
 public:
  struct InventoryItem {
    data::ItemType itemType{};
    int number = 0;
  };

  void CollectNewItem(const std::string& itemID, data::ItemType type, int count);
  bool CheckContainsItem(const std::string& itemID) const { return inventory.GetOr(itemID).number > 0; }
  /// The count may fall below zero.
  void ConsumeItem(const std::string& itemID, int count);

 private:
  OrderedMap<std::string, InventoryItem> inventory;
};

}  // namespace player
