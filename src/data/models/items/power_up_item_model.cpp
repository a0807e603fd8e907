/*
 * Attaches a stack's record to the model and relays its changes.
 */
#include "data/models/items/power_up_item_model.h"

namespace data {

REGISTER_TYPE(PowerUpItemModel, InventoryItemModel);

PowerUpItemModel::PowerUpItemModel(std::shared_ptr<const PowerUpItemData> row, std::shared_ptr<PowerUpItem> record)
    : nestData(std::move(row)) {
  SetMessage(std::move(record));
}

void PowerUpItemModel::SetMessage(std::shared_ptr<PowerUpItem> record) {
  FollowRecord(this, nestMessage, std::move(record), &PowerUpItemModel::RelayStackChange);
  // Another record may differ in every value, so all properties are announced, not just the count.
  NotifyAllPropertiesChanged();
}

}  // namespace data
