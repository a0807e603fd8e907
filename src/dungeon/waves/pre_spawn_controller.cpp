#include "dungeon/waves/pre_spawn_controller.h"

#include "combat/damage/spawned.h"
#include "dungeon/waves/enemy_spawner.h"
#include "engine/core/random.h"
#include "engine/render/renderers/ribbon.h"
#include "engine/scene/templates.h"
#include "presentation/quality/graphic_quality_manager.h"

namespace dungeon {

REGISTER_TYPE(PreSpawnController, Component);

void PreSpawnController::Describe(Type<PreSpawnController>& type) {
  using T = PreSpawnController;
  type.Fields<&T::fxAnchors, &T::bezierHandleScale, &T::fallPoinRange, &T::groundFx, &T::flyFx>();
  type.Fields<&T::flyDuration, &T::groundFxWaitTime, &T::internalTime>();
}

void PreSpawnController::Add(PreSpawnItem item) {
  pendingAddPoints.push_back(std::move(item));
  ++unlanded;
}

void PreSpawnController::PrepareSpawnEnemy() {
  if (pendingAddPoints.empty() || preparation.IsRunning()) return;
  preparation = StartRoutine(Prepare(std::exchange(pendingAddPoints, {})));
}

Routine PreSpawnController::Prepare(std::vector<PreSpawnItem> spawnPoints) {
  for (const PreSpawnItem& item : spawnPoints) {
    combat::SpawnFx(groundFx, item.position);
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
  for (const auto& trail : light->GetComponentsInChildren<TrailRenderer>()) trail->Clear();
  presentation::GraphicQualityManager::SetQuality(light->GetComponent<presentation::IGraphicsSetting>());
}

void PreSpawnController::OnFlyDone(const PreSpawnItem& item) {
  item.spawnAction();
  // Had this one failed to hatch after the others were slain, no death would end the wave.
  if (--unlanded == 0) EnemySpawner::Instance()->CheckWaveEnd();
}

const SceneObject& PreSpawnController::GetPivot() {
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
  instance->SetParent(spawner.Self());
  spawner.flyFxContainer.push_back(instance);
}

}  // namespace dungeon
