/*
 * Names to reflection the four members that identify and count an item.
 */
#include "data/bodies/item_data.h"

namespace data {

void ItemData::Describe(Type<ItemData>& type) {
  type.Fields<&ItemData::itemID, &ItemData::itemType, &ItemData::instanceID, &ItemData::number>();
}

}  // namespace data
