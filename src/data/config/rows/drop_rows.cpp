/*
 * Describes loot as three flat lists in one registered container, joined by string IDs. A config's
 * RandomDrop entries carry a SelectorID, and a selector carries a fixed item or a DropPoolID.
 */
#include "data/config/rows/drop_rows.h"

namespace data {

void DropRandomItemData::Describe(Type<DropRandomItemData>& type) {
  using Row = DropRandomItemData;
  // With Number 2, RandomMin 1 and RandomMax 4, the draw gives 1 to 3, so 3 to 5 fall.
  type.Fields<&Row::SelectorID, &Row::Number, &Row::RandomMin, &Row::RandomMax>();
}

void DropConfigData::Describe(Type<DropConfigData>& type) {
  using Row = DropConfigData;
  type.Fields<&Row::ItemID, &Row::SoulNumber, &Row::RandomDrop, &Row::MinRandomCount>();
}

void DropItemData::Describe(Type<DropItemData>& type) {
  using Row = DropItemData;
  type.Fields<&Row::ItemID, &Row::ItemType, &Row::Number>();
}

void DropSelectorData::Describe(Type<DropSelectorData>& type) {
  using Row = DropSelectorData;
  type.Fields<&Row::ItemID, &Row::ConstantDrop, &Row::DropPoolID>();
}

void RandomDropItemData::Describe(Type<RandomDropItemData>& type) {
  using Row = RandomDropItemData;
  // probability and luckyWeight are left out because they belong to a draw, not to the table.
  type.Fields<&Row::ItemID, &Row::ItemType, &Row::Weight, &Row::SubWeight>();
}

void DropPoolData::Describe(Type<DropPoolData>& type) {
  type.Fields<&DropPoolData::ItemID, &DropPoolData::RandomItems>();
}

REGISTER_TYPE(DropDataContainer);

void DropDataContainer::Describe(Type<DropDataContainer>& type) {
  using Row = DropDataContainer;
  type.Fields<&Row::ConfigItems, &Row::SelectorItems, &Row::PoolItems>();
}

}  // namespace data
