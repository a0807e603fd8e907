/*
 * Turns queued items into enemies in stages. Each frame PrepareSpawnEnemy moves as many items as
 * the floor's limit allows into a routine that shows their ground marks at intervals. After a wait
 * each mark is sent a light, whose landing runs the item's spawn action. Two counters follow the
 * items: unlanded rises when one is added, inFlight when its batch is taken, and both fall on
 * landing. Idle lights lie in a queue on the enemy spawner, which has to exist by then.
 */
#include "dungeon/waves/pre_spawn_controller.h"

#include "combat/damage/spawned.h"
#include "dungeon/rooms/room_reach.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/waves/enemy_spawner.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderers/ribbon.h"
#include "engine/scene/templates.h"
#include "foundation/quality/quality_level.h"
#include "player/player_controller.h"

namespace dungeon {

REGISTER_TYPE(PreSpawnController, Component);

void PreSpawnController::Describe(Type<PreSpawnController>& type) {
  using T = PreSpawnController;
  type.Fields<&T::fxAnchors, &T::bezierHandleScale, &T::fallPoinRange, &T::groundFx, &T::flyFx>();
  type.Fields<&T::flyDuration, &T::groundFxWaitTime, &T::internalTime, &T::heroClearance, &T::enemiesAtOnce>();
}

namespace {

/// How far a place that was moved clear of the hero may lie from the mesh.
constexpr float kMeshReach = 0.5f;

}  // namespace

Vec3 PreSpawnController::ClearOfHero(Vec3 centre, Vec3 position) const {
  const auto hero = player::PlayerController::Existing();
  if (!hero || heroClearance <= 0) return position;
  // Taken at the height of the mark, so that only the distance along the ground counts.
  const Vec3 heroAt = WithY(hero->Self().Position(), position.y);
  const auto isClear = [&](Vec3 place) { return glm::length(Flat(place - heroAt)) >= heroClearance; };
  const auto onMesh = [](Vec3 place) { return Navigation::NearestPoint(place, kMeshReach).has_value(); };
  if (isClear(position)) return position;
  // The mirror of a mark through the room's centre lies in the room too.
  const Vec3 mirrored = WithY(centre * 2.0f - position, position.y);
  // With the centre at x 0, the mark at 3, the hero at 2 and a clearance of 4, the mark is 1 away
  // and its mirror at -3 is 5 away, so the mirror serves if the mesh is there.
  if (isClear(mirrored) && onMesh(mirrored)) return mirrored;
  // Pushed on past the mark, it must not leave the room: the mesh goes on behind the walls.
  const Vec3 away = Normalized(Flat(position - heroAt));
  // A mark right at the hero's place gives no direction, so kForward is used. In the example above
  // the push would end at x 6.
  const Vec3 pushed = heroAt + (IsZero(away) ? kForward : away) * heroClearance;
  // If the push fails as well, the mark stays where it was, nearer than the clearance.
  return onMesh(pushed) && InReach(position, pushed) ? pushed : position;
}

size_t PreSpawnController::Room() const {
  const auto run = DungeonRoomManager::Existing();
  const int floor = run ? run->FloorOfRun() : 0;
  // Floors count from 1, and without a run the floor is 0. Outside the list there is no limit, and
  // the whole queue may go.
  if (floor < 1 || floor > std::ssize(enemiesAtOnce)) return pendingAddPoints.size();
  const size_t present = EnemySpawner::Instance()->CurrentAliveEnemy().size() + static_cast<size_t>(inFlight);
  // A limit below 1 is raised to 1, or the queue of that floor would never empty.
  const size_t limit = static_cast<size_t>(std::max(enemiesAtOnce[floor - 1], 1));
  // A limit of 3 with one alive and one in flight leaves 1. The comparison comes first because an
  // unsigned difference would wrap round.
  return present >= limit ? 0 : limit - present;
}

void PreSpawnController::Add(PreSpawnItem item) {
  pendingAddPoints.push_back(std::move(item));
  ++unlanded;
}

void PreSpawnController::PrepareSpawnEnemy() {
  if (pendingAddPoints.empty() || preparation.IsRunning()) return;
  const size_t taken = std::min(Room(), pendingAddPoints.size());
  if (taken == 0) return;
  std::vector<PreSpawnItem> batch(std::make_move_iterator(pendingAddPoints.begin()),
                                  std::make_move_iterator(pendingAddPoints.begin() + static_cast<ptrdiff_t>(taken)));
  pendingAddPoints.erase(pendingAddPoints.begin(), pendingAddPoints.begin() + static_cast<ptrdiff_t>(taken));
  // Counted before the first mark is shown, so that Room already allows for the whole batch.
  inFlight += static_cast<int>(taken);
  preparation = StartRoutine(Prepare(std::move(batch)));
}

// Takes the batch by value, since the routine goes on after its caller has returned.
Routine PreSpawnController::Prepare(std::vector<PreSpawnItem> spawnPoints) {
  for (PreSpawnItem& item : spawnPoints) {
    item.position = ClearOfHero(item.centre, item.position);
    combat::SpawnFx(groundFx, item.position);
    // The callback holds its own copy of the item: with the default times a batch of 3 is marked
    // within 0.3 seconds, while its first light sets out at 0.5.
    CallAfter(groundFxWaitTime, [this, item] { CreateFlyFx(item); });
    co_await Seconds(internalTime);
  }
}

void PreSpawnController::CreateFlyFx(const PreSpawnItem& item) {
  const Vec3 scatter = Normalized(Random::InsideUnitSphere());
  const Vec3 start = GetPivot().Position() + Flat(scatter) * Random::Range(fallPoinRange.x, fallPoinRange.y);
  const Vec3 handle = Flat(Normalized(item.position - start)) * Random::Range(bezierHandleScale.x, bezierHandleScale.y);

  const Ref<SceneObject> light = GetInstance();
  const auto flight = light->GetComponent<presentation::ViewFlyItem>();
  flight->duration = flyDuration;
  flight->StartFlying(this, handle, start, item.position, {this, [this, item] { OnFlyDone(item); }});
  light->SetActive(true);
  // A reused light may still hold the trail of its last flight, which would show as a streak.
  for (const auto& trail : light->GetComponentsInChildren<TrailRenderer>()) trail->Clear();
  ApplyChosenQuality(light->GetComponent<IGraphicsSetting>());
}

void PreSpawnController::OnFlyDone(const PreSpawnItem& item) {
  // Lowered before the action, so that an enemy it brings to life is not counted both as alive and
  // as in flight.
  --inFlight;
  item.spawnAction(item.position);
  // Had this one failed to hatch after the others were slain, no death would end the wave.
  if (--unlanded == 0) EnemySpawner::Instance()->CheckWaveEnd();
}

const SceneObject& PreSpawnController::GetPivot() {
  // Three anchors are used as 0, 1, 2, 0. There must be at least one, as at() throws on an empty
  // list.
  if (currentPivotIndex >= fxAnchors.size()) currentPivotIndex = 0;
  return *fxAnchors.at(currentPivotIndex++);
}

Ref<SceneObject> PreSpawnController::GetInstance() const {
  std::deque<Ref<SceneObject>>& idle = EnemySpawner::Instance()->flyFxContainer;
  if (idle.empty()) return Instantiate(flyFx);
  const Ref<SceneObject> light = idle.front();
  idle.pop_front();
  light->SetParent(nullptr);
  return light;
}

void PreSpawnController::Recycle(const Ref<SceneObject>& instance) {
  EnemySpawner& spawner = *EnemySpawner::Instance();
  instance->SetActive(false);
  // Kept under the spawner, not this controller, because the controllers of all rooms draw from
  // the same queue.
  instance->SetParent(spawner.Self());
  spawner.flyFxContainer.push_back(instance);
}

}  // namespace dungeon
