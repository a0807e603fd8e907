#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/item_values.h"
#include "data/config/mission_enums.h"

namespace data {

/// How a counter is kept and tested.
struct KPIConfig {
  static void Describe(engine::Type<KPIConfig>& type);

  KPIType Type = KPIType::UseFirearm;
  KPIValueOperation Operation = KPIValueOperation::Add;
  KPICompleteFunction Function = KPICompleteFunction::Never;
  KPICategory Category = KPICategory::Game;
  KPIType RelatedType = KPIType::UseFirearm;
  std::string Description;
};

struct KPIContainer {
  static constexpr char kPath[] = "Common/KPIData";
  static void Describe(Type<KPIContainer>& type);

  std::vector<KPIConfig> Configs;
};

/// A target within one run, for an ending or a dungeon dweller.
struct ConditionData {
  static void Describe(engine::Type<ConditionData>& type);

  std::string MissionID;
  std::string MissionName;
  std::string Description;
  KPIType Type = KPIType::UseFirearm;
  int TargetValue = 0;
};

/// A target within one room.
struct RoomChallengeItemData {
  static void Describe(engine::Type<RoomChallengeItemData>& type);

  std::string ItemID;
  KPIType Type = KPIType::UseFirearm;
  int TargetValue = 0;
  /// A format for the target or the progress.
  std::string Description;
  std::string IconName;
  std::vector<Reward> Rewards;
};

struct RoomChallengeContainer {
  static constexpr char kPath[] = "Common/RoomChallengeData";
  static void Describe(Type<RoomChallengeContainer>& type);

  std::vector<RoomChallengeItemData> ChallengeItems;
};

/// What achievements and daily missions share.
struct BaseMissionData {
  static void Describe(engine::Type<BaseMissionData>& type);

  data::MissionType MissionType = data::MissionType::Storyline;
  int MissionID = 0;
  std::string MissionName;
  std::string Description;
  std::string RewardDescription;
  KPIType Type = KPIType::UseFirearm;
  /// When set, the mission counts kills of this enemy at this difficulty.
  std::string EnemyID;
  std::string LevelID;
  int TargetValue = 0;
};

/// A mission that is done once.
struct AchievementMissionData : BaseMissionData {
  static void Describe(engine::Type<AchievementMissionData>& type);

  data::RewardType RewardType = data::RewardType::None;
  int SoulCount = 0;
  std::string UnlockNpcID;
};

/// A mission that may be drawn for a day.
struct DailyMissionData : BaseMissionData {
  static void Describe(engine::Type<DailyMissionData>& type);

  int SoulCount = 0;
  std::string CategoryID;
};

/// A mission that unlocks a power-up or a difficulty.
struct UnlockItemMissionData {
  static void Describe(engine::Type<UnlockItemMissionData>& type);

  int MissionID = 0;
  std::string MissionName;
  std::string Description;
  KPIType Type = KPIType::UseFirearm;
  int TargetValue = 0;
  std::optional<ItemReferenceData> RelateItem;
};

/// How many daily missions are drawn from a category.
struct MissionRandomCategory {
  static void Describe(Type<MissionRandomCategory>& type);

  std::string CategoryID;
  int RnadomCount = 0;
};

struct MissionDataContainer {
  static constexpr char kPath[] = "Common/MissionData";
  static void Describe(Type<MissionDataContainer>& type);

  std::vector<UnlockItemMissionData> UnlockMissionItems;
  std::vector<AchievementMissionData> AchievementMissionItems;
  std::vector<DailyMissionData> DailyMissionItems;
  std::vector<MissionRandomCategory> DailyMissionCategory;
};

}  // namespace data
