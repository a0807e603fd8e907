#pragma once

#include <string>
#include <vector>

#include "data/config/item_values.h"
#include "data/config/rows/attribute_rows.h"

namespace data {

/// What the forge shows of a piece.
struct IComposeEquipment {
  static void Describe(Type<IComposeEquipment>& type);

  Payment Payments;
  std::string IconName;
  std::string Description;
  std::string Name;
};

/// A melee weapon, a firearm or a piece of equipment.
struct WeaponItemData : IItemData, IComposeEquipment {
  static void Describe(Type<WeaponItemData>& type);
  virtual ~WeaponItemData() = default;

  std::string CategoryName;
  bool IsDoubleHand = false;
  std::string CharacteristicID;
  AttributeAffixType AffixType = AttributeAffixType::None;
  std::string ShortDescription;
  std::string BagDescription;
  WeaponSlot Grade = WeaponSlot::SS;
  std::string WeaponTemplateID;
  std::string WeaponAssetName;
  int InitLevel = 0;
  int MaxLevel = 0;
  /// The blueprint and the material that forging it takes.
  std::string FragmentID;
  int FragmentCount = 0;
  std::string MaterialID;
  int MaterialCount = 0;
  /// Its base attributes.
  std::vector<std::string> AbilityID;
  /// Only a switch: how many affixes are rolled depends on the difficulty.
  int AffixAttrbuteCount = 0;
  int MaxDurability = 0;
  /// The upgrade materials for the step from each level.
  ObjectListDataColumn<std::string> MaterialConfig;
  int order = 0;
  std::vector<std::string> Ways;
  std::string FxColorKey;
  bool IsDefaultWeapon = false;
  int SellPrice = 0;
};

/// A mask, a cloak or a stamp.
struct EquipmentItemData : WeaponItemData {
  static void Describe(Type<EquipmentItemData>& type);

  EquipmentType SubType = EquipmentType::Mask;
  std::string SubTypeName;
  std::string RelateSuitID;
};

/// A random bonus that a piece may be found with.
struct AttributeAffix {
  static void Describe(engine::Type<AttributeAffix>& type);
  void InitFinalType();
  bool CheckContainsType(AttributeAffixType type) const { return HasFlag(FinalType, type); }

  std::string ItemID;
  std::string AttributeID;
  std::vector<AttributeAffixType> Type;
  float ValueMin = 0;
  float ValueMax = 0;
  std::string AffixDesc;
  std::string AffixName;
  std::string SourceFormater;
  /// All of `Type` in one set, made at load.
  AttributeAffixType FinalType = AttributeAffixType::None;
};

/// A fixed bonus of a characteristic.
struct CharacteristicValueData {
  static void Describe(Type<CharacteristicValueData>& type);

  std::string AttributeID;
  float Value = 0;
};

/// The special trait of a piece, or the bonus of a suit.
struct CharacteristicAttribute {
  static void Describe(Type<CharacteristicAttribute>& type);

  std::string ItemID;
  std::vector<CharacteristicValueData> ValueData;
  std::string AttributeDesc;
  std::string ConditionID;
  std::string UpgradeAttributeID;
  /// The bonus to `UpgradeAttributeID`, by the difficulty's weapon quality.
  ListDataColumn<float> AttributeData;
  std::string SourceFormater;
  std::string TargetFormater;
  std::string IconName;
};

/// A kind of melee weapon.
struct WeaponTemplateItemData : IItemData {
  static void Describe(Type<WeaponTemplateItemData>& type);

  std::string IconName;
  std::string Name;
  std::string Description;
  int InitLevel = 0;
  int MaxLevel = 0;
  int MaxExp = 0;
  ListDataColumn<int> ExpColumn;
  std::vector<std::string> RewardColumn;
};

/// One material of an upgrade.
struct MaterialConfigItem {
  static void Describe(engine::Type<MaterialConfigItem>& type);

  ItemType Type = ItemType::None;
  std::string ItemID;
  int Number = 0;
};

/// All that one upgrade costs.
struct WeaponUpgradeMaterial {
  static void Describe(Type<WeaponUpgradeMaterial>& type);

  std::string ItemID;
  std::vector<MaterialConfigItem> Materials;
};

/// Pieces that grant a bonus when they are worn together.
struct EquipmentSuitConfigData {
  static void Describe(Type<EquipmentSuitConfigData>& type);

  std::string ItemID;
  bool IsAffix = false;
  /// The bonus, which is a characteristic row.
  std::string AttributeID;
  /// The pieces.
  std::vector<std::string> SuitTemplate;
  std::string SuitDesc;
  std::string SuitName;
};

struct WeaponItemContainer {
  static constexpr char kPath[] = "Common/WeaponItemData";
  static void Describe(Type<WeaponItemContainer>& type);

  std::vector<WeaponItemData> WeaponItems;
  std::vector<WeaponItemData> FirearmItems;
  std::vector<EquipmentItemData> EquipmentItems;
  std::vector<UpgradableAttributeData> BaseAttributeItems;
  std::vector<AttributeAffix> AttributeAffixItems;
  std::vector<CharacteristicAttribute> CharacteristicItems;
  std::vector<WeaponTemplateItemData> TemplateItems;
  std::vector<WeaponUpgradeMaterial> UpgradeMaterialItems;
  std::vector<EquipmentSuitConfigData> SuitItems;
};

}  // namespace data
