/*
 * Gives the reflection layer the members of the item values that table rows embed or extend, as
 * member pointers, so renaming a member without changing its list stops the build.
 */
#include "data/config/item_values.h"

namespace data {

void ItemReferenceData::Describe(Type<ItemReferenceData>& type) {
  // Both are private; they can be named here because Describe belongs to the class.
  type.Fields<&ItemReferenceData::itemType, &ItemReferenceData::itemID>();
  type.Getters<&ItemReferenceData::ItemType, &ItemReferenceData::ItemID>();
}

std::string ItemReferenceData::ToString() const {
  return fmt::format("[ItemReferenceData: ItemType={0}, ItemID={1}]", itemType, itemID);
}

void Payment::Describe(Type<Payment>& type) { type.Fields<&Payment::Currency, &Payment::Price>(); }

void Reward::Describe(Type<Reward>& type) { type.Fields<&Reward::ItemType, &Reward::ItemID, &Reward::Amount>(); }

void IItemData::Describe(Type<IItemData>& type) { type.Fields<&IItemData::ItemType, &IItemData::ItemID>(); }

}  // namespace data
