/*
 * Lends enemies of a level's kinds from an object pool, sets them up from the tables or from a
 * point placed by hand, and takes them back. InitConfigData has to come first, since preloading
 * and creating both look up their templates in the dictionary it fills. Each way of spawning goes
 * through CreateEnemyInstance, which lists the instance as alive before it is placed. RecycleEnemy
 * takes it off that list and then checks for the end of the wave, which goes either to the spawn
 * root or to the current room.
 */
#include "dungeon/waves/enemy_spawner.h"

#include <algorithm>

#include "combat/buffs/buff.h"
#include "combat/buffs/buff_controller.h"
#include "combat/damage/spawned.h"
#include "combat/damage/targets.h"
#include "combat/projectiles/fire_ring.h"
#include "combat/projectiles/pirate_mark.h"
#include "data/config/game_data_set.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/waves/pre_spawn_controller.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "foundation/pooling/object_pool.h"

namespace dungeon {
namespace {

using combat::IEnemy;

/// Keeps a new enemy's collider clear of the floor.
constexpr Vec3 kSpawnLift{0, 0.2f, 0};

// Runs as an instance is lent rather than as it comes back, so whatever was attached to it up to
// that moment is removed too.
void RemoveLeftovers(SceneObject& instance) {
  for (const auto& buff : instance.GetComponentsInChildren<combat::BaseBuff>()) Destroy(buff->Self());
  // The marks, rings and fires of the hero's skills go back to their pools, so that the next life begins bare.
  for (const auto& mark : instance.GetComponentsInChildren<combat::PirateSkillProjectile>())
    combat::FreeElement(mark->Self());
  for (const auto& ring : instance.GetComponentsInChildren<combat::FireProjectile>()) combat::FreeElement(ring->Self());
  for (const auto& fire : instance.GetComponentsInChildren<combat::MissileSkillFiring>())
    combat::FreeElement(fire->Self());
  if (const auto buffs = instance.GetComponent<combat::BuffController>()) buffs->Reset();
}

// Null when no room manager exists, so callers test the result before use.
Ref<RoomDataContainer> CurrentRoom() {
  const auto manager = DungeonRoomManager::Existing();
  return manager ? manager->CurrentRoom() : nullptr;
}

}  // namespace

REGISTER_TYPE(EnemySpawner, Component);
REGISTER_TYPE(EnemySpawnPoint, Component);

void EnemySpawnPoint::Describe(Type<EnemySpawnPoint>& type) {
  type.Fields<&EnemySpawnPoint::enemyType, &EnemySpawnPoint::enemyHP, &EnemySpawnPoint::exp>();
}

void EnemySpawner::EnemyConfig::Describe(Type<EnemyConfig>& type) {
  type.Fields<&EnemyConfig::type, &EnemyConfig::enemyTemplate>();
  type.MainField<&EnemyConfig::type>();
}

void EnemySpawner::Describe(Type<EnemySpawner>& type) {
  type.Fields<&EnemySpawner::enemyPool, &EnemySpawner::currentSpawnRoot, &EnemySpawner::enableDebug>();
}

void EnemySpawner::InitConfigData(const std::vector<EnemyConfig>& configs) {
  // The kinds of an earlier call go first, or they could still be drawn by SpawnRandomEnemy, which
  // may choose among all keys.
  ClearConfigData();
  for (const EnemyConfig& config : configs) {
    enemyTypeDictionary.Add(config.type,
                            config.enemyTemplate ? config.enemyTemplate : Templates::Load("Enemy/" + config.type));
  }
}

void EnemySpawner::PreloadRoomEnemy(const EnemyCounts& counts) {
  OrderedMap<Ref<SceneObject>, int> wanted;
  for (const auto& [type, count] : counts) {
    // A name without an entry is logged and then left out of the preload, as its template comes
    // back null.
    if (!enemyTypeDictionary.Contains(type)) Log::Error("{}", type);
    if (const Ref<SceneObject> enemyTemplate = enemyTypeDictionary.GetOr(type)) wanted[enemyTemplate] = count;
  }
  for (const auto& pooled : enemyPool->TemplateDictionary().Values()) {
    // A pooled kind that is not wanted is released, and a wanted one is topped up by the
    // difference alone: 5 wanted with 3 preloaded adds 2.
    const int* count = wanted.Find(pooled->objectTemplate);
    if (!count) enemyPool->ReleaseInstance(pooled->objectTemplate);
    if (count && *count > pooled->preloadNumber) pooled->PreloadExtraNumber(*count - pooled->preloadNumber);
  }
  for (const auto& [enemyTemplate, count] : wanted) enemyPool->RegisterTemplate(enemyTemplate, count, true, count);
}

void EnemySpawner::Prepare(const Preparation& preparation) const {
  for (const Ref<SceneObject>& kind : enemyTypeDictionary.Values()) {
    // Works on the templates, not on instances, and takes in inactive children so that parts which
    // start switched off are prepared as well.
    for (const Ref<IPreparable>& part : kind->GetComponentsInChildren<IPreparable>(Inactive::Include)) {
      part->Prepare(preparation);
    }
  }
}

Ref<SceneObject> EnemySpawner::CreateEnemyInstance(std::string_view type) {
  const Ref<SceneObject> enemyTemplate = enemyTypeDictionary.GetOr(type);
  if (!enemyTemplate) {
    Log::Warning("Unknown enemy type {}", type);
    return nullptr;
  }
  // A kind that is only ever summoned was not preloaded.
  enemyPool->RegisterTemplate(enemyTemplate, 0);
  const Ref<SceneObject> instance = enemyPool->GetFreeObject(enemyTemplate);
  if (!instance) return nullptr;
  if (enableDebug) Log::Info("SpawnEnemy {}", instance->ToString());
  // Drops dead references, and also any older entry of this same object, so that an instance is
  // listed once and stands at the end, in the order of lending.
  std::erase_if(currentAliveEnemy, [&](const Ref<SceneObject>& enemy) { return !enemy || enemy == instance; });
  currentAliveEnemy.push_back(instance);
  RemoveLeftovers(*instance);
  // SetUpEnemy reads this ID back to find the enemy's row, so it must be set before the instance
  // is handed on.
  instance->GetComponent<IEnemy>()->SetEnemyItemID(std::string(type));
  return instance;
}

// Makes as many random draws as the list is long. A draw may repeat a kind, and an unknown kind or
// one without a free instance uses up its draw; null comes back when all of them fail or there are
// no kinds.
Ref<SceneObject> EnemySpawner::SpawnRandomEnemy(std::vector<std::string> enemyTypes, int count) {
  if (enemyTypes.empty() || count == 0) enemyTypes = enemyTypeDictionary.Keys();
  for (size_t tries = enemyTypes.size(); tries > 0; --tries) {
    const std::string& type = enemyTypes[Random::Range(0, static_cast<int>(enemyTypes.size()))];
    const Ref<SceneObject> enemyTemplate = enemyTypeDictionary.GetOr(type);
    if (!enemyTemplate) continue;
    enemyPool->RegisterTemplate(enemyTemplate, count, true, count);
    if (enemyPool->CheckTemplateHasValidObject(enemyTemplate)) return CreateEnemyInstance(type);
  }
  return nullptr;
}

Ref<SceneObject> EnemySpawner::SpawnEnemy(std::string_view type, const Placement& placement) {
  // A name without a row is turned away before anything is borrowed from the pool; SetUpEnemy
  // passes the null on.
  const bool known = data::GameDataSet::Instance().GetEnemyData(type) != nullptr;
  return SetUpEnemy(known ? CreateEnemyInstance(type) : nullptr, placement);
}

Ref<SceneObject> EnemySpawner::SpawnRandomEnemy(const std::vector<std::string>& enemyTypes,
                                                const Placement& placement) {
  // The list's length serves as the count, so an empty list gives 0 and the draw is made from all
  // kinds of the level.
  return SetUpEnemy(SpawnRandomEnemy(enemyTypes, static_cast<int>(enemyTypes.size())), placement);
}

Ref<SceneObject> EnemySpawner::SetUpEnemy(const Ref<SceneObject>& instance, const Placement& placement) {
  if (!instance) return nullptr;
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  IEnemy& enemy = *instance->GetComponent<IEnemy>();
  const auto kind = tables.GetEnemyData(enemy.EnemyItemID());
  // The random path can lend a kind that has no row. It already counts as alive, so it goes back
  // through RecycleEnemy, which may end the wave if nobody else is left.
  if (!kind) {
    RecycleEnemy(instance);
    return nullptr;
  }
  // The position and rotation below are local to the parent, so the parent is set first.
  instance->SetParent(placement.parent);
  instance->SetLocalPosition(placement.localPosition + kSpawnLift);
  instance->SetLocalRotation(placement.localRotation);

  // Only the hit points are scaled: 100 in the row with an hpScale of 1.5 gives 150, while
  // tenacity and attack come straight from the row.
  enemy.SetHP(placement.hpScale * kind->HP.GetValue(placement.row));
  enemy.SetTenacity(kind->Tenacity.GetValue(placement.row));
  enemy.SetAttackPoint(kind->AttackPoint.GetValue(placement.row));
  enemy.SetInstanceID(spawnIDs[instance] = placement.spawnID);
  const std::string dropID = kind->DropConfigID.GetValue(placement.row);
  // Called after the setters, as in the hand-placed path. An empty drop ID stands for no drops and
  // is not looked up.
  enemy.Init(dropID.empty() ? nullptr : tables.GetDropConfigData(dropID));
  return instance;
}

// Uses the point's world position and rotation and sets no parent. The tables are not read, so the
// kind needs no row, but it must be among the level's kinds or the result is null.
Ref<SceneObject> EnemySpawner::SpawnEnemy(const EnemySpawnPoint& point) {
  const Ref<SceneObject> instance = CreateEnemyInstance(point.enemyType);
  if (!instance) return nullptr;
  instance->SetPosition(point.Self().Position());
  instance->SetRotation(point.Self().Rotation());
  IEnemy& enemy = *instance->GetComponent<IEnemy>();
  enemy.SetHP(point.enemyHP);
  enemy.SetTenacity(point.exp);
  enemy.SetInstanceID(IEnemy::kUnassignedID);
  enemy.Init(nullptr);
  return instance;
}

void EnemySpawner::SpawnEnemys(SceneObject& root) {
  for (const auto& point : root.GetComponentsInChildren<EnemySpawnPoint>()) SpawnEnemy(*point);
}

void EnemySpawner::RecycleEnemy(const Ref<SceneObject>& instance) {
  if (enableDebug) Log::Info("RecycleEnemy {}", instance->ToString());
  // The spawn ID is read here, before its entry is removed from the map below.
  if (const auto room = CurrentRoom()) room->enemyStorageContainer.Remove(spawnIDs.GetOr(instance));
  std::erase(currentAliveEnemy, instance);
  spawnIDs.Remove(instance);
  enemyPool->SetFreeObject(instance);
  // Comes last, since the enemy must be off the list before the check, or the last death would not
  // end the wave.
  CheckWaveEnd();
}

// PreSpawnController calls this too, once its last light has landed. No earlier call is
// remembered, so the room can be told more than once while nobody is alive.
void EnemySpawner::CheckWaveEnd() {
  if (!CurrentAliveEnemy().empty()) return;
  // An inactive spawn root is passed over, and the current room is told instead.
  if (currentSpawnRoot && currentSpawnRoot->Self().IsActiveInHierarchy()) {
    currentSpawnRoot->PrepareSpawnEnemy();
  } else if (const auto room = CurrentRoom()) {
    room->EnemyAllDead();
  }
}

std::vector<Ref<SceneObject>> EnemySpawner::CurrentAliveEnemy() const {
  // An enemy destroyed elsewhere leaves a null reference. It is filtered from this copy only; the
  // stored list is pruned when the next enemy is created.
  std::vector<Ref<SceneObject>> alive = currentAliveEnemy;
  std::erase_if(alive, [](const Ref<SceneObject>& enemy) { return !enemy; });
  return alive;
}

}  // namespace dungeon
