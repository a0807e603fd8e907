#pragma once

#include "data/models/inventory_item.h"

namespace data {

/// One line of the summary of what the run's teleporter sends home: an item, and how many of it went.
class AlchemyItemModel : public BindableObject {
 public:
  static void Describe(Type<AlchemyItemModel>& type);

  explicit AlchemyItemModel(std::shared_ptr<IInventoryItem> item) : nestData(std::move(item)) {}

  const std::shared_ptr<IInventoryItem>& NestData() const { return nestData; }
  int Number() const { return number; }
  void SetNumber(int value) { number = value; }
  std::string ItemID() const { return nestData ? nestData->ItemID() : std::string(); }
  std::string InventoryIconName() const { return nestData ? nestData->InventoryIconName() : std::string(); }

 private:
  std::shared_ptr<IInventoryItem> nestData;
  int number = 0;
};

}  // namespace data
