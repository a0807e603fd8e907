#pragma once

#include <string>
#include <vector>

#include "data/config/item_values.h"
#include "data/config/mission_enums.h"

namespace data {

/// An entry of the handbook.
struct HandbookItemData {
  static void Describe(Type<HandbookItemData>& type);
  virtual ~HandbookItemData() = default;

  std::string ItemID;
  std::string Name;
  HandbookCategory Category = HandbookCategory::None;
  ItemReferenceData ItemRef;
  std::string IconName;
  std::string ShadowIconName;
  int AchiveCount = 0;
  int order = 0;
};

/// The entry of a piece of gear.
struct HandbookWeaponData : HandbookItemData {
  static void Describe(Type<HandbookWeaponData>& type);

  std::string ModelName;
};

/// The entry of an enemy.
struct HandbookEnemyData : HandbookItemData {
  static void Describe(Type<HandbookEnemyData>& type);

  std::string ModelName;
};

struct HandbookDataContainer {
  static constexpr char kPath[] = "Common/HandbookData";
  static void Describe(Type<HandbookDataContainer>& type);

  std::vector<HandbookWeaponData> HandBookEquipmentItems;
  std::vector<HandbookWeaponData> HandBookWeaponItems;
  std::vector<HandbookItemData> HandBookStoneItems;
  std::vector<HandbookEnemyData> HandBookEnemyItems;
  std::vector<HandbookItemData> HandbookStelaItems;
};

/// A piece of the story, found in the dungeon.
struct StelaItemData : IItemData {
  static void Describe(Type<StelaItemData>& type);

  std::string ItemName;
  std::string Description;
  std::string StoryDesc;
  std::string IconName;
  std::string PrefabName;
  std::string ChapterID;
  std::vector<std::string> Ways;
  /// Its weight in the draw.
  float Random = 0;
};

/// Stelae that pay a reward once all are found.
struct StelaChapterItemData : IItemData {
  static void Describe(Type<StelaChapterItemData>& type);

  std::string ItemName;
  std::vector<std::string> StelaItems;
  std::vector<Reward> RewardIDList;
};

struct StelaDataContainer {
  static constexpr char kPath[] = "Common/StelaData";
  static void Describe(Type<StelaDataContainer>& type);

  std::vector<StelaItemData> StelaItems;
  std::vector<StelaChapterItemData> ChapterItems;
};

}  // namespace data
