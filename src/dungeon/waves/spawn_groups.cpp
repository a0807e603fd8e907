/*
 * Turns a wave's lists of placed enemies into spawns. CollectEnemyNumber comes first, because a
 * random group writes its drawn kinds into its items there and the later start of the wave reads
 * them back. That start runs through Spawn, which numbers the items, filters them by a stored
 * roster and hands each to BringIn. Subclasses vary the hooks for the kind, the difficulty row and
 * the way of appearing.
 */
#include "dungeon/waves/spawn_groups.h"

#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/waves/pre_spawn_controller.h"

namespace dungeon {
namespace {

// `["Goblin", 2, 5]` gives the position (2, 0, 5). The name fills both fields because a constant
// group reads enemyType, while a random one looks up its pool by typeTag.
Json ExpandItem(const Json& value) {
  const Json::Array& parts = value.AsArray();
  return Json::Members{{"enemyType", parts.at(0)},
                       {"typeTag", parts.at(0)},
                       {"localPosition", Json::Array{parts.at(1), 0, parts.at(2)}},
                       {"localRotation", Json::Array{0, 180, 0}}};
}

}  // namespace

REGISTER_TYPE(SpawnGroupData, Asset);
REGISTER_TYPE(ConstantSpawnGroup, SpawnGroupData);
REGISTER_TYPE(RandomSpawnGroup, SpawnGroupData);
REGISTER_TYPE(BossRandomSpawnGroup, RandomSpawnGroup);

void SpawnGroupItem::Describe(Type<SpawnGroupItem>& type) {
  using T = SpawnGroupItem;
  type.Fields<&T::enemyType, &T::typeTag, &T::localPosition, &T::localRotation>();
  type.Shorthand(ExpandItem);
}

void SpawnGroupData::Describe(Type<SpawnGroupData>& type) { type.Fields<&SpawnGroupData::groupItems>(); }

void SpawnGroupData::CollectEnemyNumber(EnemyCounts& counts) {
  PreGenerateEnemyType();
  for (const SpawnGroupItem& item : groupItems) ++counts[item.enemyType];
}

void SpawnGroupData::SpawnEnemy(const WaveSite& site, int& instanceID) { Spawn(site, instanceID, {}, LiveRow()); }

void SpawnGroupData::SpawnEnemyWithConfig(const WaveSite& site, int& instanceID, const WaveRoster& stored) {
  Spawn(site, instanceID, stored, DungeonRoomManager::Instance()->GetEnemyDifficultyValue());
}

int SpawnGroupData::LiveRow() const { return DungeonRoomManager::Instance()->GetEnemyDifficultyValue(); }

void SpawnGroupData::Spawn(const WaveSite& site, int& instanceID, const WaveRoster& stored, int row) {
  for (const SpawnGroupItem& item : groupItems) {
    // The id is taken before the filter, so a stored enemy keeps its id when others are left out.
    // From instanceID 4 with three items and a roster of 5 and 7, only 6 is skipped.
    const int spawnID = ++instanceID;
    if (!stored.IsEmpty() && !stored.Contains(spawnID)) continue;
    // A stored kind wins without a call to KindOf, so a boss group does not draw again.
    const std::string kind = stored.IsEmpty() ? KindOf(item) : stored.At(spawnID).enemyType;
    if (!BringIn(site, kind, {site.parent, item.localPosition, item.localRotation, row, spawnID})) return;
    site.container[spawnID].enemyType = kind;
  }
}

bool SpawnGroupData::BringIn(const WaveSite& site, const std::string& kind,
                             const EnemySpawner::Placement& placement) const {
  EnemySpawner& spawner = site.spawner;
  // The kind and placement are copied because the controller may call this after the WaveSite is
  // gone. The spawner is held by reference and has to outlive the call.
  const auto landed = [&spawner, kind, placement](Vec3 place) {
    EnemySpawner::Placement landing = placement;
    if (landing.parent) landing.localPosition = landing.parent->InverseTransformPoint(place);
    spawner.SpawnEnemy(kind, landing);
  };
  site.spawnController->Add(
      {site.parent.TransformPoint(placement.localPosition), site.parent.Position(), {&spawner, std::move(landed)}});
  return true;
}

void RandomSpawnGroup::Describe(Type<RandomSpawnGroup>& type) { type.Fields<&RandomSpawnGroup::typePool>(); }

void RandomSpawnGroup::Init() {
  if (!poolDictionary.IsEmpty()) return;
  const auto spawnLevels = DungeonRoomManager::Instance()->GetSpawnLevelValue();
  for (const auto& pool : typePool) {
    // One that could not be read was logged with its file and field; without it the wave has no foes to draw.
    if (!pool) throw std::runtime_error("A wave's typePool has a pool that cannot be read");
    RandomEnemyType::SetupRandomConfig(poolDictionary.Add(pool->poolTag, pool->types), spawnLevels);
  }
}

std::string RandomSpawnGroup::Draw(const SpawnGroupItem& item) {
  Init();
  return RandomEnemyType::GetRandomConfig(poolDictionary.At(item.typeTag));
}

// Overwrites enemyType but leaves typeTag alone, so the next call can draw from the same pool
// again.
void RandomSpawnGroup::PreGenerateEnemyType() {
  for (SpawnGroupItem& item : groupItems) item.enemyType = Draw(item);
}

// Index 0 gives row 1. SpawnEnemyWithConfig passes the difficulty value instead and does not ask
// this.
int BossRandomSpawnGroup::LiveRow() const { return DungeonRoomManager::Instance()->GetTreasureDropIndex() + 1; }

bool BossRandomSpawnGroup::BringIn(const WaveSite& site, const std::string& kind,
                                   const EnemySpawner::Placement& placement) const {
  // A null enemy ends the group in Spawn, before anything is recorded under its id.
  return site.spawner.SpawnEnemy(kind, placement) != nullptr;
}

}  // namespace dungeon
