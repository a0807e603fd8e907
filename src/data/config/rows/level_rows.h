#pragma once

#include <string>
#include <vector>

#include "data/config/rows/mission_rows.h"
#include "foundation/values/data_column.h"

namespace data {

/// A node of the floor map. Level 0 leaves the run.
struct LevelData {
  static void Describe(Type<LevelData>& type);

  int LevelID = 0;
  std::string NodeIconName;
  std::string BgIconName;
  std::string Description;
  std::string ClearDescription;
  std::string LevelName;
  std::string TitleIconName;
  std::string SceneName;
  std::string ShowLevelName;
};

/// A difficulty, and the odds of the gear that is rolled at its quality.
struct LevelDifficultyData {
  static void Describe(Type<LevelDifficultyData>& type);

  std::string ItemID;
  std::string ItemName;
  std::string Description;
  data::WeaponQuality WeaponQuality = data::WeaponQuality::Normal;
  float CharacteristicP = 0;
  /// The chance of each further affix.
  std::vector<float> WeaponAffixP;
  /// One for each clear, and the last is paid again.
  std::vector<std::string> ClearReward;
  bool NeedUnlock = false;
  int MissionID = 0;
  /// Only shown: the enemies' columns already include them.
  float HPAddition = 0;
  float AttackAddition = 0;
  int EnemyDataIndex = 0;
  KPIType relateKPI = KPIType::UseFirearm;
  int ReviveCost = 0;
  std::vector<int> SpawnLevels;
};

/// What clearing a run pays.
struct LevelClearRewardData {
  static void Describe(Type<LevelClearRewardData>& type);

  std::string ItemID;
  std::vector<Reward> Rewards;
};

/// An ending, and the conditions that earn it.
struct LevelEndingData {
  static void Describe(Type<LevelEndingData>& type);

  std::string ItemID;
  std::string StoryDescriptin;
  std::string Image;
  std::vector<std::string> Mission;
  Condition MissionCondition = Condition::Or;
  /// Its weight among the endings that were earned.
  float Random = 0;
};

struct LevelDataContainer {
  static constexpr char kPath[] = "Common/LevelData";
  static void Describe(Type<LevelDataContainer>& type);

  std::vector<LevelData> LevelItems;
  std::vector<LevelDifficultyData> LevelDifficultyItems;
  std::vector<LevelClearRewardData> ClearRewardItems;
  std::vector<LevelEndingData> LevelEndingItems;
  std::vector<ConditionData> ConditionItems;
};

/// A kind of enemy. The columns go by difficulty, from 1.
struct EnemyData {
  static void Describe(Type<EnemyData>& type);

  std::string Name;
  std::string Desc;
  std::string PrefabName;
  ObjectListDataColumn<std::string> DropConfigID;
  ListDataColumn<int> Tenacity;
  ListDataColumn<int> HP;
  ListDataColumn<int> AttackPoint;
  std::vector<std::string> Locations;
  std::string IntroIconName;
  std::string BossName;
};

struct EnemyDataContainer {
  static constexpr char kPath[] = "Client/EnemyData";
  static void Describe(Type<EnemyDataContainer>& type);

  std::vector<EnemyData> EnemyItems;
};

/// A hint. Its description is the key of a text.
struct HintItemData {
  static constexpr char AdventureHintTag[] = "Adventure";
  static constexpr char LoadingTag[] = "Loading";
  static void Describe(Type<HintItemData>& type);

  std::string Tag;
  std::string Description;
};

struct HintDataContainer {
  static constexpr char kPath[] = "Client/HintData";
  static void Describe(Type<HintDataContainer>& type);

  std::vector<HintItemData> HintItems;
};

}  // namespace data
