/*
 * Describes the events and the people met in the dungeon, as two registered containers. Events,
 * selections and rewards lie in separate lists, with strings in place of nested rows. The NPC rows
 * form a small class tree, in which a derived type lists just the members it adds and names its
 * base either in Describe or in its registration.
 */
#include "data/config/rows/encounter_rows.h"

namespace data {

void DungeonEventItemData::Describe(Type<DungeonEventItemData>& type) {
  using Row = DungeonEventItemData;
  type.Fields<&Row::ItemID, &Row::Title, &Row::Description, &Row::Selections, &Row::SelectionCount>();
}

void EventSelectionItemData::Describe(Type<EventSelectionItemData>& type) {
  using Row = EventSelectionItemData;
  type.Fields<&Row::ItemID, &Row::Description, &Row::IsNegative, &Row::NegativeDesc, &Row::Rewards>();
}

void EventRewardItemData::Describe(Type<EventRewardItemData>& type) {
  using Row = EventRewardItemData;
  type.Fields<&Row::ItemID, &Row::RewardItemID, &Row::ItemType, &Row::Operation, &Row::number, &Row::RandomContainer>();
}

REGISTER_TYPE(DungeonEventContainer);

void DungeonEventContainer::Describe(Type<DungeonEventContainer>& type) {
  using Row = DungeonEventContainer;
  type.Fields<&Row::EventItems, &Row::SelectionItems, &Row::RewardItems>();
}

// The virtual destructor starts at this type, not at IItemData, so a row must not be deleted
// through an IItemData pointer.
void DungeonNpcItemData::Describe(Type<DungeonNpcItemData>& type) {
  using Row = DungeonNpcItemData;
  // Brings in ItemType and ItemID, which the list below doesn't repeat.
  type.Base<IItemData>();
  type.Fields<&Row::NpcType, &Row::Name, &Row::Description, &Row::IconName, &Row::PrefabName, &Row::CurrencyType,
              &Row::Cost>();
}

// The base is named in the registration, so Describe makes no Base call.
REGISTER_TYPE(RewardNpcItemData, DungeonNpcItemData);

void RewardNpcItemData::Describe(Type<RewardNpcItemData>& type) {
  type.Fields<&RewardNpcItemData::Mission, &RewardNpcItemData::Rewards>();
}

void RandomEffectItemData::Describe(Type<RandomEffectItemData>& type) {
  using Row = RandomEffectItemData;
  type.Fields<&Row::attributeID, &Row::value, &Row::duration, &Row::Weight>();
}

void RandomScaleEffectItemData::Describe(Type<RandomScaleEffectItemData>& type) {
  type.Base<RandomEffectItemData>();
  type.Fields<&RandomScaleEffectItemData::TargetAttributeID>();
}

REGISTER_TYPE(EffectNpcItemData, DungeonNpcItemData);

void EffectNpcItemData::Describe(Type<EffectNpcItemData>& type) {
  // Two lists are needed because elements are held by value: a scale effect put among the plain
  // ones would lose its TargetAttributeID.
  type.Fields<&EffectNpcItemData::EffectItemRefs, &EffectNpcItemData::ScaleItemRefs>();
}

REGISTER_TYPE(DungeonNpcDataContainer);

void DungeonNpcDataContainer::Describe(Type<DungeonNpcDataContainer>& type) {
  using Row = DungeonNpcDataContainer;
  // NpcItems holds plain rows by value, so reward and effect NPCs need lists of their own to keep
  // their extra members.
  type.Fields<&Row::NpcItems, &Row::RewardNpcItems, &Row::EffectNpcItems, &Row::MissionItems>();
}

}  // namespace data
