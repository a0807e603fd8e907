#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace dungeon {

/// The spawn levels of rooms, enemies and elements that one difficulty allows on each floor.
struct SpwanLevelConfig {
  struct SubLevelConfig {
    static void Describe(Type<SubLevelConfig>& type);

    int subLevel = 0;
    std::vector<int> spwanLevelConfig;
  };

  struct MainLevelConfig {
    static void Describe(Type<MainLevelConfig>& type);

    int mainLevel = 0;
    std::vector<SubLevelConfig> subLevelConfig;
  };

  static void Describe(Type<SpwanLevelConfig>& type);

  /// Nothing for a floor that is not listed.
  std::optional<std::vector<int>> Find(int mainLevel, int subLevel) const;

  std::string gameLevelID;
  std::vector<MainLevelConfig> mainLevelConfig;
};

}  // namespace dungeon
