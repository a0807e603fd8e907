#pragma once

#include "dungeon/rooms/position_monitor_target.h"
#include "engine/scene/component.h"
#include "foundation/values/grid.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine
namespace foundation {
class SensorController;
}

namespace dungeon {

/// One door of a room.
class DungeonDoorTrigger : public Component, public IPositionMonitorTarget {
 public:
  static void Describe(Type<DungeonDoorTrigger>& type);

  /// Opens it when a room lies behind, and otherwise shuts it for good.
  void SetEnableDoor(bool flag);
  /// Makes the barrier a wall, or lets everything pass.
  void SetBarrier(bool solid);
  /// Shuts it for a fight, or opens it again if it leads anywhere.
  void SetDoorState(bool locked);
  /// Takes its two effects from the pool, or gives them back.
  void LoadDoorFx(bool flag);

  /// Shut for a fight; a door that leads nowhere stays so once its room has fought.
  bool DoorIsLocked() const { return doorIsLocked; }
  Vec3 TargetPosition() const override { return Self().Position(); }
  PositionMonitorTargetType MonitorType() const override { return PositionMonitorTargetType::Door; }

  Direction direction = Direction::North;
  Ref<SceneObject> entryPoint, fxParent;
  Ref<Collider> lockCollider;
  /// Shown when no room lies behind, and when one does.
  Ref<SceneObject> wallTarget, doorTarget;
  Ref<SensorController> sensorController;
  /// It leads nowhere.
  bool isLocked = false;

 private:
  void OnStart() override;

  bool doorIsLocked = false;
  Ref<ParticleSystem> openFx, closeFx;
};

}  // namespace dungeon
