#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/saves/game_storage_message.h"
#include "dungeon/waves/enemy_spawner.h"
#include "dungeon/waves/spawn_type_pool.h"

namespace dungeon {

/// The kinds of a wave's enemies, by their spawn ids.
using WaveRoster = OrderedMap<int, data::EnemySpawnStorageData>;

/// Where a wave is brought in. It lives only for the call that starts the wave.
struct WaveSite {
  EnemySpawner& spawner;
  SceneObject& parent;
  Ref<PreSpawnController> spawnController;
  /// Is told of each enemy.
  WaveRoster& container;
};

/// One enemy's place. Content may write `["Goblin", x, z]`, which faces south; in a random group the name is a pool's.
struct SpawnGroupItem {
  static void Describe(Type<SpawnGroupItem>& type);

  std::string enemyType;
  std::string typeTag;
  Vec3 localPosition{};
  Quat localRotation = kNoRotation;
};

/// Enemies at fixed places, as a part of a wave.
class SpawnGroupData : public Asset {
 public:
  static void Describe(Type<SpawnGroupData>& type);

  /// Settles the kinds for the floor that is being built, and adds them up.
  void CollectEnemyNumber(EnemyCounts& counts);
  /// `instanceID` counts on through all groups of the wave.
  void SpawnEnemy(const WaveSite& site, int& instanceID);
  /// For a stored run: only those that `stored` lists, or all when it lists none.
  void SpawnEnemyWithConfig(const WaveSite& site, int& instanceID, const WaveRoster& stored);

 protected:
  std::vector<SpawnGroupItem> groupItems;

 private:
  virtual void PreGenerateEnemyType() {}
  virtual std::string KindOf(const SpawnGroupItem& item) { return item.enemyType; }
  virtual int LiveRow() const;
  /// Tells whether the group is to go on.
  virtual bool BringIn(const WaveSite& site, const std::string& kind, const EnemySpawner::Placement& placement) const;
  void Spawn(const WaveSite& site, int& instanceID, const WaveRoster& stored, int row);
};

/// Names each enemy's kind.
class ConstantSpawnGroup : public SpawnGroupData {};

/// Draws each enemy's kind from a pool, once for each floor.
class RandomSpawnGroup : public SpawnGroupData {
 public:
  static void Describe(Type<RandomSpawnGroup>& type);

 protected:
  std::string Draw(const SpawnGroupItem& item);

 private:
  void PreGenerateEnemyType() override;
  void Init();

  std::vector<std::shared_ptr<SpawnTypePool>> typePool;
  /// With the odds of the floor on which the group was first used.
  OrderedMap<std::string, std::vector<RandomEnemyType>> poolDictionary;
};

/// Draws as its wave begins, and is there at once.
class BossRandomSpawnGroup : public RandomSpawnGroup {
 private:
  std::string KindOf(const SpawnGroupItem& item) override { return Draw(item); }
  int LiveRow() const override;
  bool BringIn(const WaveSite& site, const std::string& kind, const EnemySpawner::Placement& placement) const override;
};

}  // namespace dungeon
