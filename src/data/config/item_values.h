#pragma once

#include <functional>
#include <string>

#include "data/config/item_enums.h"
#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace data {

/// Names an item of any table.
class ItemReferenceData {
 public:
  static void Describe(Type<ItemReferenceData>& type);
  ItemReferenceData() = default;
  ItemReferenceData(data::ItemType itemType, std::string itemID) : itemType(itemType), itemID(std::move(itemID)) {}

  data::ItemType ItemType() const { return itemType; }
  const std::string& ItemID() const { return itemID; }
  std::string ToString() const;
  bool operator==(const ItemReferenceData&) const = default;

 private:
  data::ItemType itemType = data::ItemType::None;
  std::string itemID;
};

/// A price in one currency.
struct Payment {
  static void Describe(Type<Payment>& type);

  CurrencyType Currency = CurrencyType::Gold;
  int Price = 0;
};

/// An amount of one item that the player is given.
struct Reward {
  static void Describe(Type<Reward>& type);
  Reward() = default;
  Reward(data::ItemType itemType, std::string itemID, int amount)
      : ItemType(itemType), ItemID(std::move(itemID)), Amount(amount) {}
  Reward(const ItemReferenceData& itemRef, int amount) : Reward(itemRef.ItemType(), itemRef.ItemID(), amount) {}

  ItemReferenceData GetItemRef() const { return {ItemType, ItemID}; }

  data::ItemType ItemType = data::ItemType::None;
  std::string ItemID;
  int Amount = 0;
};

/// What the row of anything that can be owned begins with.
struct IItemData {
  static void Describe(Type<IItemData>& type);

  data::ItemType ItemType = data::ItemType::None;
  std::string ItemID;
};

}  // namespace data

template <>
struct std::hash<data::ItemReferenceData> {
  size_t operator()(const data::ItemReferenceData& item) const {
    return std::hash<data::ItemType>()(item.ItemType()) ^ std::hash<std::string>()(item.ItemID());
  }
};
