/*
 * Fills an inventory cell for a power-up: the fixed texts come from its row, and the count,
 * newness and instance from a record that can be replaced.
 */
#pragma once

#include "data/config/rows/item_rows.h"
#include "data/models/inventory_item.h"
#include "data/records/item_records.h"

namespace data {

/// A stack of potions, keys or bonuses for one run.
class PowerUpItemModel : public InventoryItemModel {
 public:
  /// Without a record, a preview.
  explicit PowerUpItemModel(std::shared_ptr<const PowerUpItemData> row,
                            std::shared_ptr<PowerUpItem> record = std::make_shared<PowerUpItem>());

  // `record` must not be null: Number, IsNew and InstanceID read it unchecked.
  void SetMessage(std::shared_ptr<PowerUpItem> record);

  const std::shared_ptr<const PowerUpItemData>& NestData() const { return nestData; }
  const std::shared_ptr<PowerUpItem>& NestMessage() const { return nestMessage; }
  // Without a row this is the blank row's type, whereas FragmentItemModel falls back to Fragment.
  data::ItemType ItemType() const final { return Row().ItemType; }
  std::string ItemID() const final { return Row().ItemID; }
  bool Stackable() const final { return true; }
  int Number() const final { return nestMessage->Number(); }
  std::string InventoryIconName() const final { return Row().IconName; }
  std::string ItemName() const final { return Row().Name; }
  std::string InventoryDesc() const final { return Row().Description; }
  bool IsNew() const final { return nestMessage->IsNew(); }
  int InstanceID() const final { return nestMessage->InstanceID(); }
  int Order() const final { return Row().Order; }

 private:
  const PowerUpItemData& Row() const { return OrBlank(nestData); }

  std::shared_ptr<const PowerUpItemData> nestData;
  // Previews do not share one, as the constructor's default argument makes a new record at each
  // call.
  std::shared_ptr<PowerUpItem> nestMessage;
};

}  // namespace data
