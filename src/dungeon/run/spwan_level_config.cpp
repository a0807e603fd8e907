/*
 * Looks up the spawn levels for a floor in a nested table, first by level and then by floor.
 */
#include "dungeon/run/spwan_level_config.h"

namespace dungeon {

void SpwanLevelConfig::SubLevelConfig::Describe(Type<SubLevelConfig>& type) {
  type.Fields<&SubLevelConfig::subLevel, &SubLevelConfig::spwanLevelConfig>();
}

void SpwanLevelConfig::MainLevelConfig::Describe(Type<MainLevelConfig>& type) {
  type.Fields<&MainLevelConfig::mainLevel, &MainLevelConfig::subLevelConfig>();
}

void SpwanLevelConfig::Describe(Type<SpwanLevelConfig>& type) {
  type.Fields<&SpwanLevelConfig::gameLevelID, &SpwanLevelConfig::mainLevelConfig>();
}

std::optional<std::vector<int>> SpwanLevelConfig::Find(int mainLevel, int subLevel) const {
  for (const MainLevelConfig& level : mainLevelConfig) {
    if (level.mainLevel != mainLevel) continue;
    for (const SubLevelConfig& floor : level.subLevelConfig) {
      // The first match wins, even if its list is empty, which differs from nullopt: callers take
      // the lack of a list to mean that everything is allowed.
      if (floor.subLevel == subLevel) return floor.spwanLevelConfig;
    }
  }
  return std::nullopt;
}

}  // namespace dungeon
