#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/namespaces.h"

namespace dungeon {

/// A kind of enemy and its odds. Content may give its name alone.
struct RandomEnemyType {
  static void Describe(Type<RandomEnemyType>& type);

  /// Shares the odds out among those that the spawn levels allow; without a list, among all.
  static void SetupRandomConfig(std::vector<RandomEnemyType>& types,
                                const std::optional<std::vector<int>>& spawnLevels);
  /// The drawn kind; empty when none is allowed.
  static std::string GetRandomConfig(const std::vector<RandomEnemyType>& types);

  std::string enemyType;
  float probabilityWeight = 1;
  /// 0 suits every floor.
  int spawnLevel = 0;
  /// Its share and those of all before it; 0 when it is not allowed.
  float normalizedProbability = 0;
};

/// The kinds that can fill one role in a wave.
class SpawnTypePool : public Asset {
 public:
  static void Describe(Type<SpawnTypePool>& type);

  std::string poolTag;
  std::vector<RandomEnemyType> types;
};

}  // namespace dungeon
