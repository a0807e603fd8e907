#include "dungeon/rooms/dungeon_door_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "foundation/sensors/sensor_controller.h"

namespace dungeon {

REGISTER_TYPE(DungeonDoorTrigger, Component);

void DungeonDoorTrigger::Describe(Type<DungeonDoorTrigger>& type) {
  using T = DungeonDoorTrigger;
  type.Fields<&T::direction, &T::entryPoint, &T::fxParent, &T::lockCollider, &T::wallTarget, &T::doorTarget>();
  type.Fields<&T::sensorController>();
}

void DungeonDoorTrigger::SetEnableDoor(bool flag) {
  isLocked = !flag;
  SetBarrier(isLocked);
  if (wallTarget) wallTarget->SetActive(!flag);
  if (doorTarget) doorTarget->SetActive(flag);
}

void DungeonDoorTrigger::SetBarrier(bool solid) {
  lockCollider->SetIsTrigger(!solid);
  lockCollider->Self().SetLayer(Layers::Find(solid ? "Wall" : "Default"));
  lockCollider->Self().SetTag(solid ? "Wall" : "Untagged");
}

}  // namespace dungeon
