/*
 * Describes the rows for counters, conditions, room challenges and missions to the reflection
 * layer. Targets are tied to counters through a `KPIType`, whose way of counting and testing is
 * set by a `KPIConfig` row. Achievements and daily missions share a base struct, while unlock
 * missions repeat the fields they need.
 */
#include "data/config/rows/mission_rows.h"

namespace data {

// The member `Type` hides the template of that name inside the struct, hence `engine::Type` in the
// signature. The same holds for the other rows here that declare or inherit such a member.
void KPIConfig::Describe(engine::Type<KPIConfig>& type) {
  using Row = KPIConfig;
  type.Fields<&Row::Type, &Row::Operation, &Row::Function, &Row::Category, &Row::RelatedType, &Row::Description>();
}

REGISTER_TYPE(KPIContainer);

void KPIContainer::Describe(Type<KPIContainer>& type) { type.Fields<&KPIContainer::Configs>(); }

void ConditionData::Describe(engine::Type<ConditionData>& type) {
  using Row = ConditionData;
  type.Fields<&Row::MissionID, &Row::MissionName, &Row::Description, &Row::Type, &Row::TargetValue>();
}

void RoomChallengeItemData::Describe(engine::Type<RoomChallengeItemData>& type) {
  using Row = RoomChallengeItemData;
  type.Fields<&Row::ItemID, &Row::Type, &Row::TargetValue, &Row::Description, &Row::IconName, &Row::Rewards>();
}

REGISTER_TYPE(RoomChallengeContainer);

void RoomChallengeContainer::Describe(Type<RoomChallengeContainer>& type) {
  type.Fields<&RoomChallengeContainer::ChallengeItems>();
}

void BaseMissionData::Describe(engine::Type<BaseMissionData>& type) {
  using Row = BaseMissionData;
  type.Fields<&Row::MissionType, &Row::MissionID, &Row::MissionName, &Row::Description, &Row::RewardDescription,
              &Row::Type, &Row::EnemyID, &Row::LevelID, &Row::TargetValue>();
}

// `Type` is inherited from `BaseMissionData`, so the qualified name is needed even though this
// struct declares no such member.
void AchievementMissionData::Describe(engine::Type<AchievementMissionData>& type) {
  using Row = AchievementMissionData;
  type.Base<BaseMissionData>();
  type.Fields<&Row::RewardType, &Row::SoulCount, &Row::UnlockNpcID>();
}

void DailyMissionData::Describe(engine::Type<DailyMissionData>& type) {
  type.Base<BaseMissionData>();
  // `SoulCount` is declared separately here and in the achievements, not in the base, so each
  // struct has to list it.
  type.Fields<&DailyMissionData::SoulCount, &DailyMissionData::CategoryID>();
}

// Not derived from `BaseMissionData`: a field added there doesn't appear here. `RelateItem` is
// optional, so code that reads it must allow for a mission without an item.
void UnlockItemMissionData::Describe(engine::Type<UnlockItemMissionData>& type) {
  using Row = UnlockItemMissionData;
  type.Fields<&Row::MissionID, &Row::MissionName, &Row::Description, &Row::Type, &Row::TargetValue, &Row::RelateItem>();
}

void MissionRandomCategory::Describe(Type<MissionRandomCategory>& type) {
  type.Fields<&MissionRandomCategory::CategoryID, &MissionRandomCategory::RnadomCount>();
}

REGISTER_TYPE(MissionDataContainer);

void MissionDataContainer::Describe(Type<MissionDataContainer>& type) {
  using Row = MissionDataContainer;
  type.Fields<&Row::UnlockMissionItems, &Row::AchievementMissionItems, &Row::DailyMissionItems,
              &Row::DailyMissionCategory>();
}

}  // namespace data
