#pragma once

#include <string>
#include <vector>

#include "data/config/rows/mission_rows.h"

namespace data {

/// Something in the dungeon that offers a choice.
struct DungeonEventItemData {
  static void Describe(Type<DungeonEventItemData>& type);

  std::string ItemID;
  std::string Title;
  std::string Description;
  std::vector<std::string> Selections;
  int SelectionCount = 0;
};

/// One choice of an event.
struct EventSelectionItemData {
  static void Describe(Type<EventSelectionItemData>& type);

  std::string ItemID;
  std::string Description;
  bool IsNegative = false;
  std::string NegativeDesc;
  std::vector<std::string> Rewards;
};

/// Something that a choice gives or takes.
struct EventRewardItemData {
  static void Describe(Type<EventRewardItemData>& type);

  std::string ItemID;
  std::string RewardItemID;
  data::ItemType ItemType = data::ItemType::None;
  RewardValueOperation Operation = RewardValueOperation::Add;
  int number = 0;
  std::vector<std::string> RandomContainer;
};

struct DungeonEventContainer {
  static constexpr char kPath[] = "Common/DungeonEventData";
  static void Describe(Type<DungeonEventContainer>& type);

  std::vector<DungeonEventItemData> EventItems;
  std::vector<EventSelectionItemData> SelectionItems;
  std::vector<EventRewardItemData> RewardItems;
};

/// Someone who is met in the dungeon.
struct DungeonNpcItemData : IItemData {
  static void Describe(Type<DungeonNpcItemData>& type);
  virtual ~DungeonNpcItemData() = default;

  data::NpcType NpcType = data::NpcType::FollowNpc;
  std::string Name;
  std::string Description;
  std::string IconName;
  std::string PrefabName;
  data::CurrencyType CurrencyType = data::CurrencyType::Gold;
  int Cost = 0;
};

/// One who pays for a mission.
struct RewardNpcItemData : DungeonNpcItemData {
  static void Describe(Type<RewardNpcItemData>& type);

  std::vector<std::string> Mission;
  std::vector<Reward> Rewards;
};

/// A timed bonus, drawn by weight.
struct RandomEffectItemData {
  static void Describe(Type<RandomEffectItemData>& type);

  std::string attributeID;
  float value = 0;
  float duration = 0;
  int Weight = 0;
};

/// A timed bonus that scales another attribute.
struct RandomScaleEffectItemData : RandomEffectItemData {
  static void Describe(Type<RandomScaleEffectItemData>& type);

  std::string TargetAttributeID;
};

/// One who grants a timed bonus.
struct EffectNpcItemData : DungeonNpcItemData {
  static void Describe(Type<EffectNpcItemData>& type);

  std::vector<RandomEffectItemData> EffectItemRefs;
  std::vector<RandomScaleEffectItemData> ScaleItemRefs;
};

struct DungeonNpcDataContainer {
  static constexpr char kPath[] = "Common/NpcData";
  static void Describe(Type<DungeonNpcDataContainer>& type);

  std::vector<DungeonNpcItemData> NpcItems;
  std::vector<RewardNpcItemData> RewardNpcItems;
  std::vector<EffectNpcItemData> EffectNpcItems;
  std::vector<ConditionData> MissionItems;
};

}  // namespace data
