/*
 * Steps through the list of waves by one index and has each group of the chosen wave spawn its
 * enemies. The plain spawn takes the wave at the index, the stored-run one first moves the index,
 * and both leave it one past the wave they began.
 */
#include "dungeon/waves/enemy_spawn_config_asset.h"

#include "data/mirrors/in_game_cache_manager.h"

namespace dungeon {

REGISTER_TYPE(EnemySpawnConfigAsset, Asset);

void SpawnConfigItem::Describe(Type<SpawnConfigItem>& type) {
  type.Fields<&SpawnConfigItem::groupList>();
  type.MainField<&SpawnConfigItem::groupList>();
}

void EnemySpawnConfigAsset::Describe(Type<EnemySpawnConfigAsset>& type) {
  type.Fields<&EnemySpawnConfigAsset::configItems>();
}

/// The first difficulty has only a room's first wave.
bool EnemySpawnConfigAsset::HasNextWave() const {
  if (currentIndex < 0 || currentIndex >= std::ssize(configItems)) return false;
  const std::string& difficulty = data::InGameCacheManager::Instance().CacheMessage()->CurrentLevelID();
  return currentIndex == 0 || difficulty != EnumName(data::WeaponQuality::Normal);
}

bool EnemySpawnConfigAsset::SpawnEnemy(const WaveSite& site) {
  // Emptied before the check, so the container is bare even when no wave remains.
  site.container.Clear();
  if (!HasNextWave()) return false;
  int instanceID = 0;
  for (const auto& group : configItems[currentIndex++].groupList) group->SpawnEnemy(site, instanceID);
  return true;
}

bool EnemySpawnConfigAsset::SpawnEnemy(const WaveSite& site, int spawnIndex, const WaveRoster& stored) {
  // A spawnIndex of 3 reads item 2 and leaves the index at 3; 0 gives -1, which HasNextWave
  // refuses.
  currentIndex = spawnIndex - 1;
  if (!HasNextWave()) return false;
  int instanceID = 0;
  for (const auto& group : configItems[currentIndex++].groupList) group->SpawnEnemyWithConfig(site, instanceID, stored);
  return true;
}

void EnemySpawnConfigAsset::AnalyzeEnemyData(EnemyCounts& counts, int storedWave) const {
  for (int wave = 0; wave < WaveCount(); ++wave) {
    // The default storedWave of 0 matches no wave, so nothing is skipped.
    if (wave + 1 == storedWave) continue;
    EnemyCounts ofWave;
    for (const auto& group : configItems[wave].groupList) group->CollectEnemyNumber(ofWave);
    KeepLargerCounts(counts, ofWave);
  }
}

void KeepLargerCounts(EnemyCounts& counts, const EnemyCounts& ofWave) {
  // Waves with 3 and 5 of a kind leave 5, not 8.
  for (const auto& [kind, count] : ofWave) counts[kind] = std::max(counts[kind], count);
}

}  // namespace dungeon
