#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Collider;
}

namespace dungeon {

/// Raises its object out of the floor while a door's barrier is solid.
class DoorGate : public Component {
 public:
  static void Describe(Type<DoorGate>& type);

 private:
  void OnFrame() override;

  Ref<Collider> barrier;
  /// How far below the floor it waits.
  float depth = 2;
  float riseSpeed = 12;
  float sinkSpeed = 4;
};

}  // namespace dungeon
