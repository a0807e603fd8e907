/*
 * Tells the reflection layer which members of each weapon-related row type are loaded, and through
 * which bases further ones come in. Each Describe hands a list of member pointers to its Type, so
 * a new member has to be added to that list as well as to the struct. WeaponItemContainer is the
 * root, whose lists hold the weapon, equipment, attribute, upgrade and suit rows. AttributeAffix
 * alone has a step after loading, which derives FinalType from the list just read.
 */
#include "data/config/rows/weapon_rows.h"

namespace data {

void IComposeEquipment::Describe(Type<IComposeEquipment>& type) {
  using Row = IComposeEquipment;
  type.Fields<&Row::Payments, &Row::IconName, &Row::Description, &Row::Name>();
}

void WeaponItemData::Describe(Type<WeaponItemData>& type) {
  using Row = WeaponItemData;
  type.Base<IItemData>();
  // Payments, IconName, Description and Name come in through this second base, which is why the
  // list below lacks them.
  type.Base<IComposeEquipment>();
  type.Fields<&Row::CategoryName, &Row::IsDoubleHand, &Row::CharacteristicID, &Row::AffixType, &Row::ShortDescription,
              &Row::BagDescription, &Row::Grade, &Row::WeaponTemplateID, &Row::WeaponAssetName, &Row::InitLevel,
              &Row::MaxLevel, &Row::FragmentID, &Row::FragmentCount, &Row::MaterialID, &Row::MaterialCount,
              &Row::AbilityID, &Row::AffixAttrbuteCount, &Row::MaxDurability, &Row::MaterialConfig, &Row::order,
              &Row::Ways, &Row::FxColorKey, &Row::IsDefaultWeapon, &Row::SellPrice>();
}

// The registration names WeaponItemData as the base, and Describe below lists just the three
// members that equipment adds.
REGISTER_TYPE(EquipmentItemData, WeaponItemData);

void EquipmentItemData::Describe(Type<EquipmentItemData>& type) {
  using Row = EquipmentItemData;
  type.Fields<&Row::SubType, &Row::SubTypeName, &Row::RelateSuitID>();
}

void AttributeAffix::Describe(engine::Type<AttributeAffix>& type) {
  using Row = AttributeAffix;
  type.Fields<&Row::ItemID, &Row::AttributeID, &Row::Type, &Row::ValueMin, &Row::ValueMax, &Row::AffixDesc,
              &Row::AffixName, &Row::SourceFormater>();
  // FinalType is not among the fields above, as it is computed from Type; the hook therefore has
  // to run once Type is filled. CheckContainsType would test an empty set without it.
  type.AfterLoad<&Row::InitFinalType>();
}

void CharacteristicValueData::Describe(Type<CharacteristicValueData>& type) {
  type.Fields<&CharacteristicValueData::AttributeID, &CharacteristicValueData::Value>();
}

void CharacteristicAttribute::Describe(Type<CharacteristicAttribute>& type) {
  using Row = CharacteristicAttribute;
  type.Fields<&Row::ItemID, &Row::ValueData, &Row::AttributeDesc, &Row::ConditionID, &Row::UpgradeAttributeID,
              &Row::AttributeData, &Row::SourceFormater, &Row::TargetFormater, &Row::IconName>();
}

void WeaponTemplateItemData::Describe(Type<WeaponTemplateItemData>& type) {
  using Row = WeaponTemplateItemData;
  type.Base<IItemData>();
  type.Fields<&Row::IconName, &Row::Name, &Row::Description, &Row::InitLevel, &Row::MaxLevel, &Row::MaxExp,
              &Row::ExpColumn, &Row::RewardColumn>();
}

void MaterialConfigItem::Describe(engine::Type<MaterialConfigItem>& type) {
  using Row = MaterialConfigItem;
  type.Fields<&Row::Type, &Row::ItemID, &Row::Number>();
}

void WeaponUpgradeMaterial::Describe(Type<WeaponUpgradeMaterial>& type) {
  type.Fields<&WeaponUpgradeMaterial::ItemID, &WeaponUpgradeMaterial::Materials>();
}

void EquipmentSuitConfigData::Describe(Type<EquipmentSuitConfigData>& type) {
  using Row = EquipmentSuitConfigData;
  type.Fields<&Row::ItemID, &Row::IsAffix, &Row::AttributeID, &Row::SuitTemplate, &Row::SuitDesc, &Row::SuitName>();
}

REGISTER_TYPE(WeaponItemContainer);

void WeaponItemContainer::Describe(Type<WeaponItemContainer>& type) {
  using Row = WeaponItemContainer;
  type.Fields<&Row::WeaponItems, &Row::FirearmItems, &Row::EquipmentItems, &Row::BaseAttributeItems,
              &Row::AttributeAffixItems, &Row::CharacteristicItems, &Row::TemplateItems, &Row::UpgradeMaterialItems,
              &Row::SuitItems>();
}

// Folds the listed families into one flag set, so that CheckContainsType needs no walk through
// Type. Two families give a set with both; an empty list leaves None. Flags are only added, so a
// family listed twice changes nothing.
void AttributeAffix::InitFinalType() {
  for (const AttributeAffixType family : Type) FinalType |= family;
}

}  // namespace data
