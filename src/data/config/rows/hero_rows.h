#pragma once

#include <string>
#include <vector>

#include "data/config/item_values.h"
#include "data/config/rows/attribute_rows.h"

namespace data {

/// A hero.
struct CharacterItemData : IItemData {
  static void Describe(Type<CharacterItemData>& type);

  std::string CharacterIcon;
  std::string CharacterName;
  std::string ModelAssetName;
  std::string CloakAssetName;
  std::string Claw;
  std::string SkillID;
  std::string PassiveSkillIcon;
  std::string PassiveSkillDescription;
  std::string Description;
  std::string InitTalentID;
  Payment CharacterPrice;
  int InitHP = 0;
  int InitMP = 0;
  std::string BGStory;
  bool NeedUnlock = false;
};

struct CharacterDataContainer {
  static constexpr char kPath[] = "Common/CharacterData";
  static void Describe(Type<CharacterDataContainer>& type);

  std::vector<CharacterItemData> CharacterItems;
};

/// One look of a hero.
struct CharacterSkinData : IItemData {
  static void Describe(Type<CharacterSkinData>& type);

  std::string CharacterRef;
  std::string CharacterSkinIcon;
  std::string ModelAssetName;
  std::string CloakAssetName;
  std::string Description;
  Payment CharacterPrice;
  int AdUnlockCount = 0;
  CharacterSkinUnlockType UnlockType = CharacterSkinUnlockType::NoUnlock;
};

struct CharacterSkinDataContainer {
  static constexpr char kPath[] = "Common/CharacterSkinData";
  static void Describe(Type<CharacterSkinDataContainer>& type);

  std::vector<CharacterSkinData> CharacterSkinItems;
};

/// A hero's own skill or a skill card.
struct SkillItemData : IItemData {
  static void Describe(Type<SkillItemData>& type);

  std::string SkillName;
  /// Names the skill's attributes in angle brackets.
  std::string Description;
  std::string AssetName;
  std::string IconName;
  /// The skill is a data asset rather than a template.
  bool IsScriptable = false;
  std::vector<std::string> AbilityID;
  data::SkillType SkillType = data::SkillType::None;
  int InitLevel = 0;
  int MaxLevel = 0;
  /// Spare cards for the step from each level, from `InitLevel` on.
  std::vector<int> CostCount;
  CurrencyType UpgradeCurrencyType = CurrencyType::Gold;
  /// The price of the same steps.
  std::vector<int> CurrencyCount;
  std::string FragmentIconID;
  int Order = 0;
  /// Two abilities that are shown on one line.
  std::vector<std::string> ComposedAttributes;
  std::string ComposedFormater;
  std::string ComposedSimpleFormater;
  std::vector<std::string> Ways;
  std::string FxColorKey;
  int TeleportCost = 0;
};

struct SkillDataContainer {
  static constexpr char kPath[] = "Common/SkillItemData";
  static void Describe(Type<SkillDataContainer>& type);

  std::vector<SkillItemData> SkillItems;
  std::vector<UpgradableAttributeData> BaseAttributeItems;
};

/// A node of a talent tree.
struct TalentData {
  static void Describe(Type<TalentData>& type);

  std::string ItemID;
  /// Its depth in the tree.
  int Level = 0;
  Payment Cost;
  std::string RewardItemID;
  ItemType RewardItemType = ItemType::None;
  /// By the points put into it.
  ListDataColumn<float> RewardValue;
  std::string RewardValueFormater;
  std::vector<std::string> PreviousNodeID;
  std::vector<std::string> NextNodeID;
  std::string Description;
  std::string IconName;
  std::string ShadowIconName;
  std::string CategotyID;
  int TalentPointCost = 0;
  /// Its place on the screen, which is "S1" for the root.
  std::string ViewBindingID;
  std::string CharacterID;
};

/// A branch of the talent trees, and the attributes that it sums.
struct TalentCategoryData {
  static void Describe(Type<TalentCategoryData>& type);

  std::string ItemID;
  std::string CategoryName;
  std::vector<std::string> AttributeIDs;
};

/// How the talent screen shows the attribute `ItemID`.
struct CategoryViewInfoData {
  static void Describe(Type<CategoryViewInfoData>& type);

  std::string ItemID;
  std::string Name;
  bool PercentValue = false;
};

struct TalentDataContainer {
  static constexpr char kPath[] = "Common/TalentData";
  static void Describe(Type<TalentDataContainer>& type);

  std::vector<TalentData> CharacterItems;
  std::vector<TalentData> WeaponItems;
  std::vector<TalentCategoryData> CategoryItems;
  std::vector<CategoryViewInfoData> CategoryViewInfoItems;
};

/// What the step up from a hero's level costs, in gold.
struct PlayerLevelData {
  static void Describe(Type<PlayerLevelData>& type);

  int Level = 0;
  int Experience = 0;
};

/// The price of enlarging the run's bag.
struct InventoryCellData {
  static void Describe(Type<InventoryCellData>& type);

  data::CurrencyType CurrencyType = data::CurrencyType::Gold;
  int CurrencyCount = 0;
};

struct PlayerLevelContainer {
  static constexpr char kPath[] = "Common/PlayerLevelData";
  static void Describe(Type<PlayerLevelContainer>& type);

  std::vector<PlayerLevelData> LevelItems;
  /// By the number of cells reached.
  OrderedMap<int, InventoryCellData> InventoryCellItems;
};

}  // namespace data
