#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Collider;
}

namespace dungeon {

/// Raises its object out of the floor while a door's barrier is solid. The camera looks north over a room's south
/// door, so a gate there stops low, as the walls beside it do, and hides no one who fights just inside.
class DoorGate : public Component {
 public:
  static void Describe(Type<DoorGate>& type);

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Collider> barrier;
  /// How far below the floor it waits.
  float depth = 2;
  /// How far below the floor its foot stays in a south door.
  float southDepth = 1.2f;
  float top = 0;
  float riseSpeed = 12;
  float sinkSpeed = 4;
};

}  // namespace dungeon
