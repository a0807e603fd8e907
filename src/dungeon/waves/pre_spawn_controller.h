#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "presentation/flights/view_fly_item.h"

namespace dungeon {

/// An enemy that has been announced.
struct PreSpawnItem {
  Vec3 position{};
  Callback<> spawnAction;
};

/// Brings a room's enemies in, one after another: a mark on the ground, then a light that flies to it and hatches.
class PreSpawnController : public Component, public presentation::IInstanceContainer {
 public:
  static void Describe(Type<PreSpawnController>& type);

  /// It is taken in at the next frame on which no preparation runs.
  void Add(PreSpawnItem item);
  void PrepareSpawnEnemy();
  /// Some have yet to land.
  bool IsBusy() const { return unlanded > 0; }
  void Recycle(const Ref<SceneObject>& instance) override;

 private:
  void OnFrame() override { PrepareSpawnEnemy(); }
  Routine Prepare(std::vector<PreSpawnItem> spawnPoints);
  void CreateFlyFx(const PreSpawnItem& item);
  void OnFlyDone(const PreSpawnItem& item);
  const SceneObject& GetPivot();
  Ref<SceneObject> GetInstance() const;

  /// The lights set out from these in turn.
  std::vector<Ref<SceneObject>> fxAnchors;
  /// The least and the most length of a flight's handle, and distance of its start from the anchor.
  Vec2 bezierHandleScale{}, fallPoinRange{};
  Ref<SceneObject> groundFx, flyFx;
  float flyDuration = 0.5f;
  float groundFxWaitTime = 0.5f;
  /// Between one mark and the next.
  float internalTime = 0.1f;

  std::vector<PreSpawnItem> pendingAddPoints;
  RoutineHandle preparation;
  int unlanded = 0;
  size_t currentPivotIndex = 0;
};

}  // namespace dungeon
