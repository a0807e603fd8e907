#pragma once

#include "engine/scene/component.h"
#include "foundation/values/grid.h"

namespace engine {
class Collider;
}
namespace foundation {
class SensorController;
}

namespace dungeon {

/// One door of a room.
class DungeonDoorTrigger : public Component {
 public:
  static void Describe(Type<DungeonDoorTrigger>& type);

  /// Opens it when a room lies behind, and otherwise shuts it for good.
  void SetEnableDoor(bool flag);
  /// Makes the barrier a wall, or lets everything pass.
  void SetBarrier(bool solid);

  Direction direction = Direction::North;
  Ref<SceneObject> entryPoint, fxParent;
  Ref<Collider> lockCollider;
  /// Shown when no room lies behind, and when one does.
  Ref<SceneObject> wallTarget, doorTarget;
  Ref<SensorController> sensorController;
  /// It leads nowhere.
  bool isLocked = false;
};

}  // namespace dungeon
