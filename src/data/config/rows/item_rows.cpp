/*
 * Describes the rows for currencies, fragments, runes and power-ups to the reflection layer, along
 * with the containers that hold them. The four item rows build on `IItemData`, while
 * `CollectWayItemData` stands alone and brings its own `ItemID`. Rows refer to one another by id
 * strings, which are plain text here and are not resolved or checked.
 */
#include "data/config/rows/item_rows.h"

namespace data {

void CurrencyItemData::Describe(Type<CurrencyItemData>& type) {
  using Row = CurrencyItemData;
  type.Base<IItemData>();
  type.Fields<&Row::CurrencyType, &Row::Amount, &Row::Extra, &Row::IconName, &Row::Name, &Row::Description,
              &Row::FxColorKey>();
}

REGISTER_TYPE(CurrencyItemContainer);

void CurrencyItemContainer::Describe(Type<CurrencyItemContainer>& type) {
  type.Fields<&CurrencyItemContainer::CurrencyItems>();
}

// A blueprint names its product with two fields, `ComposeItemID` and `ComposeItemType`, which have
// to be changed together. The type defaults to `None`.
void FragmentItemData::Describe(Type<FragmentItemData>& type) {
  using Row = FragmentItemData;
  type.Base<IItemData>();
  type.Fields<&Row::Grade, &Row::FragmentType, &Row::IconName, &Row::IconBGName, &Row::Name, &Row::Description,
              &Row::BagDesc, &Row::SellPrice, &Row::SaveToBag, &Row::ComposeItemID, &Row::ComposeItemType, &Row::Ways,
              &Row::SortItem, &Row::FxColorKey, &Row::TeleportCost, &Row::IsBlueprint, &Row::UpgradeWeaponGrade>();
}

void CollectWayItemData::Describe(Type<CollectWayItemData>& type) {
  using Row = CollectWayItemData;
  type.Fields<&Row::ItemID, &Row::Title, &Row::Description, &Row::PanelName, &Row::PageName, &Row::LevelChapter,
              &Row::LevelID>();
}

REGISTER_TYPE(FragmentItemContainer);

// The places are kept beside the fragments, though runes and skills have a `Ways` list as well.
// Removing a place can therefore affect rows in other containers.
void FragmentItemContainer::Describe(Type<FragmentItemContainer>& type) {
  type.Fields<&FragmentItemContainer::FragmentItems, &FragmentItemContainer::CollectWayItems>();
}

void RuneItemData::Describe(Type<RuneItemData>& type) {
  using Row = RuneItemData;
  type.Base<IItemData>();
  // The second bonus has an id, a value and a text of its own, so it can be set without touching
  // the first. Both values default to 0.
  type.Fields<&Row::ItemName, &Row::Description, &Row::StoryDesc, &Row::StoryShotDesc, &Row::IconName, &Row::PrefabName,
              &Row::AttributeID, &Row::AttributeValue, &Row::RuneType, &Row::Ways, &Row::FxColorKey, &Row::RuneEffect,
              &Row::ExtraAttributeID, &Row::ExtraAttributeValue, &Row::ExtraAttributeDesc>();
}

REGISTER_TYPE(RuneDataContainer);

void RuneDataContainer::Describe(Type<RuneDataContainer>& type) { type.Fields<&RuneDataContainer::RuneItems>(); }

// `engine::Type` is spelled out because the struct has a member called `Type`, which hides the
// template's short name inside the class. The container below has no such member and uses the
// short form.
void PowerUpItemData::Describe(engine::Type<PowerUpItemData>& type) {
  using Row = PowerUpItemData;
  type.Base<IItemData>();
  type.Fields<&Row::IconName, &Row::Name, &Row::Description, &Row::BagDescription, &Row::SellPrice, &Row::Value,
              &Row::CanUse, &Row::Type, &Row::Order, &Row::FxColorKey, &Row::UnlockMission, &Row::NeedUnlock,
              &Row::PutInBag, &Row::AttributeName, &Row::UnlockCurrency, &Row::UnlockPrice, &Row::FlagType,
              &Row::FlagIconName>();
}

REGISTER_TYPE(PowerUpDataContainer);

void PowerUpDataContainer::Describe(Type<PowerUpDataContainer>& type) {
  type.Fields<&PowerUpDataContainer::PowerUpItems>();
}

}  // namespace data
