#pragma once

#include <string>
#include <vector>

#include "data/config/economy_enums.h"
#include "data/config/item_values.h"

namespace data {

/// An amount of one currency: a coin on the floor or a pack in the shop.
struct CurrencyItemData : IItemData {
  static void Describe(Type<CurrencyItemData>& type);

  data::CurrencyType CurrencyType = data::CurrencyType::Gold;
  int Amount = 0;
  /// The row of a bonus that comes with it.
  std::string Extra;
  std::string IconName;
  std::string Name;
  std::string Description;
  std::string FxColorKey;
};

struct CurrencyItemContainer {
  static constexpr char kPath[] = "Common/CurrencyItemData";
  static void Describe(Type<CurrencyItemContainer>& type);

  std::vector<CurrencyItemData> CurrencyItems;
};

/// A material or a blueprint.
struct FragmentItemData : IItemData {
  static void Describe(Type<FragmentItemData>& type);

  WeaponSlot Grade = WeaponSlot::SS;
  data::FragmentType FragmentType = data::FragmentType::WeaponBlueprint;
  std::string IconName;
  std::string IconBGName;
  std::string Name;
  std::string Description;
  std::string BagDesc;
  int SellPrice = 0;
  /// Fits into the run's bag even when that is full.
  bool SaveToBag = false;
  /// What a blueprint makes.
  std::string ComposeItemID;
  data::ItemType ComposeItemType = data::ItemType::None;
  std::vector<std::string> Ways;
  int SortItem = 0;
  std::string FxColorKey;
  /// Gold to send one entry home.
  int TeleportCost = 0;
  bool IsBlueprint = false;
  int UpgradeWeaponGrade = 0;
};

/// A place where things are found. Other rows list these as their `Ways`.
struct CollectWayItemData {
  static void Describe(Type<CollectWayItemData>& type);

  std::string ItemID;
  std::string Title;
  std::string Description;
  std::string PanelName;
  OpenPageType PageName = OpenPageType::None;
  int LevelChapter = 0;
  int LevelID = 0;
};

struct FragmentItemContainer {
  static constexpr char kPath[] = "Common/FragmentItemData";
  static void Describe(Type<FragmentItemContainer>& type);

  std::vector<FragmentItemData> FragmentItems;
  std::vector<CollectWayItemData> CollectWayItems;
};

/// A bonus that lasts for the rest of a run.
struct RuneItemData : IItemData {
  static void Describe(Type<RuneItemData>& type);

  std::string ItemName;
  std::string Description;
  std::string StoryDesc;
  std::string StoryShotDesc;
  std::string IconName;
  std::string PrefabName;
  std::string AttributeID;
  /// The bonus to the attribute, and the strength of the effect.
  float AttributeValue = 0;
  data::RuneType RuneType = data::RuneType::Assitant;
  std::vector<std::string> Ways;
  std::string FxColorKey;
  data::RuneEffect RuneEffect = data::RuneEffect::None;
  /// A second bonus, which a video earns.
  std::string ExtraAttributeID;
  float ExtraAttributeValue = 0;
  std::string ExtraAttributeDesc;
};

struct RuneDataContainer {
  static constexpr char kPath[] = "Common/RuneData";
  static void Describe(Type<RuneDataContainer>& type);

  std::vector<RuneItemData> RuneItems;
};

/// A potion, a key, or a bonus bought for one run.
struct PowerUpItemData : IItemData {
  static void Describe(engine::Type<PowerUpItemData>& type);

  std::string IconName;
  std::string Name;
  std::string Description;
  std::string BagDescription;
  int SellPrice = 0;
  /// A share of the full health, points of energy, or the bonus to an attribute.
  float Value = 0;
  bool CanUse = false;
  PowerUpType Type = PowerUpType::Hp;
  int Order = 0;
  std::string FxColorKey;
  int UnlockMission = 0;
  bool NeedUnlock = false;
  /// Otherwise it takes effect when it is picked up.
  bool PutInBag = false;
  std::string AttributeName;
  CurrencyType UnlockCurrency = CurrencyType::Gold;
  int UnlockPrice = 0;
  data::FlagType FlagType = data::FlagType::None;
  std::string FlagIconName;
};

struct PowerUpDataContainer {
  static constexpr char kPath[] = "Common/PowerUpData";
  static void Describe(Type<PowerUpDataContainer>& type);

  std::vector<PowerUpItemData> PowerUpItems;
};

}  // namespace data
