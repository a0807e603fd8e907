#pragma once

#include <string>

#include "data/config/item_enums.h"
#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace data {

/// An item as requests, replies and the stored run name it.
struct ItemData {
  static void Describe(Type<ItemData>& type);
  bool operator==(const ItemData&) const = default;

  std::string itemID;
  ItemType itemType = ItemType::None;
  int instanceID = 0;
  int number = 0;
};

}  // namespace data
