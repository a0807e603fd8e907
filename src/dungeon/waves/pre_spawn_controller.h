#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "presentation/flights/view_fly_item.h"

namespace dungeon {

/// An enemy that is to be announced.
struct PreSpawnItem {
  Vec3 position{};
  /// The middle of its room, through which a place too near the hero is mirrored.
  Vec3 centre{};
  /// Brings it in where it landed.
  Callback<void(Vec3)> spawnAction;
};

/// Brings a room's enemies in, one after another: a mark on the ground, then a light that flies to it and hatches. On
/// the first floors of a run it lets only a few in at once, and the rest as those fall.
class PreSpawnController : public Component, public presentation::IInstanceContainer {
 public:
  static void Describe(Type<PreSpawnController>& type);

  /// It is taken in at the next frame on which no preparation runs and the floor's limit leaves room for it.
  void Add(PreSpawnItem item);
  /// A place as far from the hero as the hero's clearance asks: mirrored through the room's centre, or else pushed
  /// away from the hero, so long as the mesh is there. It is asked as each mark is shown, since the hero moves on while
  /// some wait their turn.
  Vec3 ClearOfHero(Vec3 centre, Vec3 position) const;
  void PrepareSpawnEnemy();
  /// Some have yet to land.
  bool IsBusy() const { return unlanded > 0; }
  /// Some of those that may come now have yet to land; the floor's limit may hold others back.
  bool IsLanding() const { return inFlight > 0 || (!pendingAddPoints.empty() && Room() > 0); }
  float HeroClearance() const { return heroClearance; }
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
  /// No enemy is announced nearer to the hero than this.
  float heroClearance = 0;
  /// The most enemies at once, alive or announced, on each floor of a run from the first; none beyond the list.
  std::vector<int> enemiesAtOnce;

  /// How many more may be announced now.
  size_t Room() const;

  std::vector<PreSpawnItem> pendingAddPoints;
  RoutineHandle preparation;
  int unlanded = 0;
  /// Announced, and not yet hatched.
  int inFlight = 0;
  size_t currentPivotIndex = 0;
};

}  // namespace dungeon
