/*
 * Describes the rows for heroes, skins, skills, talents and hero levels to the reflection layer. A
 * `Describe` hands `Type` a list of member pointers, and a row that extends `IItemData` names that
 * base first. The containers gather the rows in vectors or a map, and they alone carry a `kPath`
 * and are registered. A member is part of a description only when it is listed, so a new one in
 * the header needs an entry here too.
 */
#include "data/config/rows/hero_rows.h"

namespace data {

void CharacterItemData::Describe(Type<CharacterItemData>& type) {
  using Row = CharacterItemData;
  // The list below names only what this struct declares itself, so the members of `IItemData` have
  // to come in through the base.
  type.Base<IItemData>();
  type.Fields<&Row::CharacterIcon, &Row::CharacterName, &Row::ModelAssetName, &Row::CloakAssetName, &Row::Claw,
              &Row::SkillID, &Row::PassiveSkillIcon, &Row::PassiveSkillDescription, &Row::Description,
              &Row::InitTalentID, &Row::CharacterPrice, &Row::InitHP, &Row::InitMP, &Row::BGStory, &Row::NeedUnlock>();
}

REGISTER_TYPE(CharacterDataContainer);

void CharacterDataContainer::Describe(Type<CharacterDataContainer>& type) {
  type.Fields<&CharacterDataContainer::CharacterItems>();
}

// A skin refers to its hero by the text in `CharacterRef`, and nothing here checks that such a
// hero exists. Price and asset names are the skin's own fields, separate from the hero's.
void CharacterSkinData::Describe(Type<CharacterSkinData>& type) {
  using Row = CharacterSkinData;
  type.Base<IItemData>();
  type.Fields<&Row::CharacterRef, &Row::CharacterSkinIcon, &Row::ModelAssetName, &Row::CloakAssetName,
              &Row::Description, &Row::CharacterPrice, &Row::AdUnlockCount, &Row::UnlockType>();
}

REGISTER_TYPE(CharacterSkinDataContainer);

void CharacterSkinDataContainer::Describe(Type<CharacterSkinDataContainer>& type) {
  type.Fields<&CharacterSkinDataContainer::CharacterSkinItems>();
}

void SkillItemData::Describe(Type<SkillItemData>& type) {
  using Row = SkillItemData;
  type.Base<IItemData>();
  // `CostCount` and `CurrencyCount` run in parallel and start at `InitLevel`, not at 0. With
  // `InitLevel` 1, the step from level 3 to 4 is entry 2 in both.
  type.Fields<&Row::SkillName, &Row::Description, &Row::AssetName, &Row::IconName, &Row::IsScriptable, &Row::AbilityID,
              &Row::SkillType, &Row::InitLevel, &Row::MaxLevel, &Row::CostCount, &Row::UpgradeCurrencyType,
              &Row::CurrencyCount, &Row::FragmentIconID, &Row::Order, &Row::ComposedAttributes, &Row::ComposedFormater,
              &Row::ComposedSimpleFormater, &Row::Ways, &Row::FxColorKey, &Row::TeleportCost>();
}

REGISTER_TYPE(SkillDataContainer);

void SkillDataContainer::Describe(Type<SkillDataContainer>& type) {
  type.Fields<&SkillDataContainer::SkillItems, &SkillDataContainer::BaseAttributeItems>();
}

// Has no base, so `ItemID` is listed as its own field. Links are stored in both directions, and
// neither list is derived from the other here: a new edge has to be entered in both nodes.
void TalentData::Describe(Type<TalentData>& type) {
  using Row = TalentData;
  type.Fields<&Row::ItemID, &Row::Level, &Row::Cost, &Row::RewardItemID, &Row::RewardItemType, &Row::RewardValue,
              &Row::RewardValueFormater, &Row::PreviousNodeID, &Row::NextNodeID, &Row::Description, &Row::IconName,
              &Row::ShadowIconName, &Row::CategotyID, &Row::TalentPointCost, &Row::ViewBindingID, &Row::CharacterID>();
}

void TalentCategoryData::Describe(Type<TalentCategoryData>& type) {
  using Row = TalentCategoryData;
  type.Fields<&Row::ItemID, &Row::CategoryName, &Row::AttributeIDs>();
}

void CategoryViewInfoData::Describe(Type<CategoryViewInfoData>& type) {
  using Row = CategoryViewInfoData;
  type.Fields<&Row::ItemID, &Row::Name, &Row::PercentValue>();
}

REGISTER_TYPE(TalentDataContainer);

void TalentDataContainer::Describe(Type<TalentDataContainer>& type) {
  using Row = TalentDataContainer;
  type.Fields<&Row::CharacterItems, &Row::WeaponItems, &Row::CategoryItems, &Row::CategoryViewInfoItems>();
}

void PlayerLevelData::Describe(Type<PlayerLevelData>& type) {
  type.Fields<&PlayerLevelData::Level, &PlayerLevelData::Experience>();
}

void InventoryCellData::Describe(Type<InventoryCellData>& type) {
  type.Fields<&InventoryCellData::CurrencyType, &InventoryCellData::CurrencyCount>();
}

REGISTER_TYPE(PlayerLevelContainer);

void PlayerLevelContainer::Describe(Type<PlayerLevelContainer>& type) {
  // The cell prices are a map, because the row itself doesn't hold the number of cells; the key
  // does.
  type.Fields<&PlayerLevelContainer::LevelItems, &PlayerLevelContainer::InventoryCellItems>();
}

}  // namespace data
