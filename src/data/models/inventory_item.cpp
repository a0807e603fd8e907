/*
 * Lists what the cell and upgrade interfaces expose to bindings, and filters the changes of a
 * stack's record for the models built on it.
 */
#include "data/models/inventory_item.h"

namespace data {

REGISTER_TYPE(InventoryItemModel, BindableObject, IInventoryItem);

void IInventoryItem::Describe(Type<IInventoryItem>& type) {
  using T = IInventoryItem;
  type.Getters<&T::ItemType, &T::ItemID, &T::Stackable, &T::Number, &T::InventoryIconName, &T::ItemName,
               &T::InventoryDesc, &T::MarkBought, &T::MarkAlchemy, &T::IsSelected, &T::IsNew, &T::InstanceID,
               &T::SelectCommand, &T::Order>();
}

void InventoryItemModel::Describe(Type<InventoryItemModel>& type) {
  type.Getters<&InventoryItemModel::ComposeIconName>();
}

// NextLevel is derived: with a maximum of 5, level 4 gives 5, level 5 gives 6 and level 6 gives 5.
void IUpgradableItem::Describe(Type<IUpgradableItem>& type) {
  using T = IUpgradableItem;
  type.Getters<&T::IsMaxLevel, &T::Level, &T::NextLevel, &T::MaxLevel, &T::IsMaterialEnough>();
}

// Both names are also getters of IInventoryItem, so they go on unchanged; other changes stop here.
void InventoryItemModel::RelayStackChange(Object&, PropertyName name) {
  if (name == "Number" || name == "IsNew") NotifyPropertyChanged(name);
}

}  // namespace data
