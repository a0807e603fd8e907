/*
 * Describes the handbook's entries and the stelae with their chapters, in two registered
 * containers. Handbook entries share a polymorphic base, and the weapon and enemy types add a
 * model name to it. Stela rows extend IItemData instead and are tied to chapters by strings.
 */
#include "data/config/rows/handbook_rows.h"

namespace data {

void HandbookItemData::Describe(Type<HandbookItemData>& type) {
  using Row = HandbookItemData;
  type.Fields<&Row::ItemID, &Row::Name, &Row::Category, &Row::ItemRef, &Row::IconName, &Row::ShadowIconName,
              &Row::AchiveCount, &Row::order>();
}

REGISTER_TYPE(HandbookWeaponData, HandbookItemData);

void HandbookWeaponData::Describe(Type<HandbookWeaponData>& type) { type.Fields<&HandbookWeaponData::ModelName>(); }

REGISTER_TYPE(HandbookEnemyData, HandbookItemData);

// This ModelName is unrelated to the one in HandbookWeaponData, so code that holds a
// HandbookItemData must know the concrete type to read it.
void HandbookEnemyData::Describe(Type<HandbookEnemyData>& type) { type.Fields<&HandbookEnemyData::ModelName>(); }

REGISTER_TYPE(HandbookDataContainer);

void HandbookDataContainer::Describe(Type<HandbookDataContainer>& type) {
  using Row = HandbookDataContainer;
  // Equipment shares the weapon row type, while stones and stelae use the plain base and so have
  // no ModelName.
  type.Fields<&Row::HandBookEquipmentItems, &Row::HandBookWeaponItems, &Row::HandBookStoneItems,
              &Row::HandBookEnemyItems, &Row::HandbookStelaItems>();
}

void StelaItemData::Describe(Type<StelaItemData>& type) {
  using Row = StelaItemData;
  type.Base<IItemData>();
  type.Fields<&Row::ItemName, &Row::Description, &Row::StoryDesc, &Row::IconName, &Row::PrefabName, &Row::ChapterID,
              &Row::Ways, &Row::Random>();
}

void StelaChapterItemData::Describe(Type<StelaChapterItemData>& type) {
  using Row = StelaChapterItemData;
  type.Base<IItemData>();
  type.Fields<&Row::ItemName, &Row::StelaItems, &Row::RewardIDList>();
}

REGISTER_TYPE(StelaDataContainer);

// Membership is held on both sides, as a stela's ChapterID and a chapter's StelaItems, so moving a
// stela means changing both.
void StelaDataContainer::Describe(Type<StelaDataContainer>& type) {
  type.Fields<&StelaDataContainer::StelaItems, &StelaDataContainer::ChapterItems>();
}

}  // namespace data
