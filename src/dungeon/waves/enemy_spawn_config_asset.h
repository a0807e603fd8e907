#pragma once

#include "dungeon/waves/spawn_groups.h"

namespace dungeon {

/// One wave. Content may give its list alone.
struct SpawnConfigItem {
  static void Describe(Type<SpawnConfigItem>& type);

  std::vector<std::shared_ptr<SpawnGroupData>> groupList;
};

/// The waves of a room. Rooms share it, and take turns: each resets it as its fight begins.
class EnemySpawnConfigAsset : public Asset {
 public:
  static void Describe(Type<EnemySpawnConfigAsset>& type);

  void Reset() { currentIndex = 0; }
  /// How many waves have begun.
  int GetWaveIndex() const { return currentIndex; }
  /// Starts the next wave, and tells whether there was one.
  bool SpawnEnemy(const WaveSite& site);
  /// Starts that wave of a stored run, counted from 1.
  bool SpawnEnemy(const WaveSite& site, int spawnIndex, const WaveRoster& stored);
  /// Settles the kinds for a new floor, and raises each count to what any one wave needs. A stored run brings back
  /// one wave from its own list of kinds, and leaves that wave out here (`storedWave`, counted from 1).
  void AnalyzeEnemyData(EnemyCounts& counts, int storedWave = 0) const;
  int WaveCount() const { return static_cast<int>(configItems.size()); }

 private:
  bool HasNextWave() const;

  std::vector<SpawnConfigItem> configItems;
  int currentIndex = 0;
};

/// Raises each count of `counts` to that of one wave.
void KeepLargerCounts(EnemyCounts& counts, const EnemyCounts& ofWave);

}  // namespace dungeon
