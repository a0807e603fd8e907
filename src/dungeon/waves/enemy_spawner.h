#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/render/preparable.h"
#include "foundation/singletons.h"

namespace foundation {
class ObjectPool;
}

namespace dungeon {

class EnemySpawnPoint;
class PreSpawnController;

/// How many of each kind.
using EnemyCounts = OrderedMap<std::string, int>;

/// Owns every enemy of a run: lends them from a pool, takes them back, and tells the room when the last has gone.
class EnemySpawner : public Component, public SceneSingleton<EnemySpawner>, public IPreparable {
 public:
  /// One kind of a level. Content may give its name alone.
  struct EnemyConfig {
    static void Describe(Type<EnemyConfig>& type);

    /// Also the key of its row.
    std::string type;
    /// "Enemy/<type>" unless another is given.
    Ref<SceneObject> enemyTemplate;
  };

  /// Where an enemy begins its life, and as what.
  struct Placement {
    Ref<SceneObject> parent;
    Vec3 localPosition{};
    Quat localRotation = kNoRotation;
    /// Of the columns of its row.
    int row = 1;
    /// -1 for one that belongs to no wave.
    int spawnID = -1;
    /// What the row's hit points are multiplied by.
    float hpScale = 1;
  };

  static void Describe(Type<EnemySpawner>& type);

  void InitConfigData(const std::vector<EnemyConfig>& configs);
  void ClearConfigData() { enemyTypeDictionary.Clear(); }
  /// Keeps at least so many of these kinds ready, and none of any other.
  void PreloadRoomEnemy(const EnemyCounts& counts);
  /// Every kind of the level, also those that are only ever summoned and so lie in no pool.
  void Prepare(const Preparation& preparation) const override;

  // These give an enemy that already counts as alive, or null.
  /// Still to be placed and begun.
  Ref<SceneObject> CreateEnemyInstance(std::string_view type);
  /// The same, of any of these kinds; of any of the level's without a list or a `count` to keep ready.
  Ref<SceneObject> SpawnRandomEnemy(std::vector<std::string> enemyTypes, int count);
  /// Set up from the tables, and begun.
  Ref<SceneObject> SpawnEnemy(std::string_view type, const Placement& placement);
  /// The same, of one of these kinds that has an instance free.
  Ref<SceneObject> SpawnRandomEnemy(const std::vector<std::string>& enemyTypes, const Placement& placement);
  /// Set up from a point that was placed by hand.
  Ref<SceneObject> SpawnEnemy(const EnemySpawnPoint& point);
  /// One for each active point below `root`.
  void SpawnEnemys(SceneObject& root);

  void RecycleEnemy(const Ref<SceneObject>& instance);
  /// Ends the wave if nobody is alive.
  void CheckWaveEnd();
  /// In the order in which they were lent.
  std::vector<Ref<SceneObject>> CurrentAliveEnemy() const;

  /// The idle flying lights of all rooms' PreSpawnControllers.
  std::deque<Ref<SceneObject>> flyFxContainer;

 private:
  /// Places an instance and gives it its row; one of a kind without a row goes back to the pool.
  Ref<SceneObject> SetUpEnemy(const Ref<SceneObject>& instance, const Placement& placement);

  Ref<ObjectPool> enemyPool;
  /// A source of enemies that takes the place of the rooms' waves, in a scene made by hand.
  Ref<PreSpawnController> currentSpawnRoot;
  bool enableDebug = false;

  OrderedMap<std::string, Ref<SceneObject>> enemyTypeDictionary;
  std::vector<Ref<SceneObject>> currentAliveEnemy;
  /// An enemy has forgotten its own by the time that it comes back.
  OrderedMap<Ref<SceneObject>, int> spawnIDs;
};

/// An enemy that is placed by hand, with numbers of its own.
class EnemySpawnPoint : public Component {
 public:
  static void Describe(Type<EnemySpawnPoint>& type);

  std::string enemyType;
  float enemyHP = 0;
  /// Serves as its tenacity.
  int exp = 10;
};

}  // namespace dungeon
