/*
 * Draws enemy kinds by weight. SetupRandomConfig turns the weights into running totals and
 * GetRandomConfig looks for the first total above one random number, so setup has to come first
 * and the list must keep its order in between.
 */
#include "dungeon/waves/spawn_type_pool.h"

#include <algorithm>

#include "engine/core/random.h"

namespace dungeon {

REGISTER_TYPE(SpawnTypePool, Asset);

void SpawnTypePool::Describe(Type<SpawnTypePool>& type) {
  type.Fields<&SpawnTypePool::poolTag, &SpawnTypePool::types>();
}

void RandomEnemyType::Describe(Type<RandomEnemyType>& type) {
  type.Fields<&RandomEnemyType::enemyType, &RandomEnemyType::probabilityWeight, &RandomEnemyType::spawnLevel>();
  type.MainField<&RandomEnemyType::enemyType>();
}

void RandomEnemyType::SetupRandomConfig(std::vector<RandomEnemyType>& types,
                                        const std::optional<std::vector<int>>& spawnLevels) {
  if (types.empty()) return;
  const auto isAllowed = [&](const RandomEnemyType& kind) {
    return !spawnLevels || kind.spawnLevel == 0 || std::ranges::count(*spawnLevels, kind.spawnLevel) > 0;
  };
  float total = 0;
  for (const RandomEnemyType& kind : types) total += isAllowed(kind) ? kind.probabilityWeight : 0;
  // Avoids a division by zero. The totals stay as they were; on a fresh list they are 0, and a
  // draw gives an empty name.
  if (total == 0) return Log::Error("Invalid weight");
  float share = 0;
  for (RandomEnemyType& kind : types) {
    if (isAllowed(kind)) share += kind.probabilityWeight / total;
    // Weights 1, 2 and 1 with the second not allowed give 0.5, 0 and 1, so a draw of 0.6 passes
    // over the second and takes the third.
    kind.normalizedProbability = isAllowed(kind) ? share : 0;
  }
}

std::string RandomEnemyType::GetRandomConfig(const std::vector<RandomEnemyType>& types) {
  const float drawn = Random::Value();
  // The shares may add up to a little less than 1, which is made up to the last.
  std::string lastAllowed;
  for (const RandomEnemyType& kind : types) {
    if (kind.normalizedProbability > drawn) return kind.enemyType;
    if (kind.normalizedProbability > 0) lastAllowed = kind.enemyType;
  }
  return lastAllowed;
}

}  // namespace dungeon
