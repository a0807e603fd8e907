/*
 * Describes the rows for floors, difficulties, clear rewards, endings, enemies and hints to the
 * reflection layer. Three containers are registered, for levels, enemies and hints, each under its
 * own path. The level container holds five lists that belong together, since difficulties name
 * clear rewards by id and endings name their conditions the same way.
 */
#include "data/config/rows/level_rows.h"

namespace data {

void LevelData::Describe(Type<LevelData>& type) {
  using Row = LevelData;
  type.Fields<&Row::LevelID, &Row::NodeIconName, &Row::BgIconName, &Row::Description, &Row::ClearDescription,
              &Row::LevelName, &Row::TitleIconName, &Row::SceneName, &Row::ShowLevelName>();
}

void LevelDifficultyData::Describe(Type<LevelDifficultyData>& type) {
  using Row = LevelDifficultyData;
  // `ClearReward` holds ids of `LevelClearRewardData` rows, one per clear. With three entries, the
  // fifth clear pays the third again, so the order matters.
  type.Fields<&Row::ItemID, &Row::ItemName, &Row::Description, &Row::WeaponQuality, &Row::CharacteristicP,
              &Row::WeaponAffixP, &Row::ClearReward, &Row::NeedUnlock, &Row::MissionID, &Row::HPAddition,
              &Row::AttackAddition, &Row::EnemyDataIndex, &Row::relateKPI, &Row::ReviveCost, &Row::SpawnLevels>();
}

void LevelClearRewardData::Describe(Type<LevelClearRewardData>& type) {
  type.Fields<&LevelClearRewardData::ItemID, &LevelClearRewardData::Rewards>();
}

// `Mission` holds strings, as does `MissionID` in `ConditionData`, whereas the `MissionID` of a
// difficulty is an int. The two kinds of id are not interchangeable.
void LevelEndingData::Describe(Type<LevelEndingData>& type) {
  using Row = LevelEndingData;
  type.Fields<&Row::ItemID, &Row::StoryDescriptin, &Row::Image, &Row::Mission, &Row::MissionCondition, &Row::Random>();
}

REGISTER_TYPE(LevelDataContainer);

void LevelDataContainer::Describe(Type<LevelDataContainer>& type) {
  using Row = LevelDataContainer;
  // The rows in `ConditionItems` are described with the mission rows, so a change to
  // `ConditionData` reaches this container too.
  type.Fields<&Row::LevelItems, &Row::LevelDifficultyItems, &Row::ClearRewardItems, &Row::LevelEndingItems,
              &Row::ConditionItems>();
}

void EnemyData::Describe(Type<EnemyData>& type) {
  using Row = EnemyData;
  type.Fields<&Row::Name, &Row::Desc, &Row::PrefabName, &Row::DropConfigID, &Row::Tenacity, &Row::HP, &Row::AttackPoint,
              &Row::Locations, &Row::IntroIconName, &Row::BossName>();
}

REGISTER_TYPE(EnemyDataContainer);

void EnemyDataContainer::Describe(Type<EnemyDataContainer>& type) { type.Fields<&EnemyDataContainer::EnemyItems>(); }

void HintItemData::Describe(Type<HintItemData>& type) { type.Fields<&HintItemData::Tag, &HintItemData::Description>(); }

REGISTER_TYPE(HintDataContainer);

void HintDataContainer::Describe(Type<HintDataContainer>& type) { type.Fields<&HintDataContainer::HintItems>(); }

}  // namespace data
