/*
 * Moves the gate a little each frame, up while the barrier is solid and down while it is a
 * trigger.
 */
#include "dungeon/floor/door_gate.h"

#include <algorithm>

#include "dungeon/rooms/dungeon_door_trigger.h"
#include "engine/physics/collider.h"

namespace dungeon {

REGISTER_TYPE(DoorGate, Component);

void DoorGate::Describe(Type<DoorGate>& type) {
  type.Fields<&DoorGate::barrier, &DoorGate::depth, &DoorGate::southDepth, &DoorGate::riseSpeed,
              &DoorGate::sinkSpeed>();
}

// The door learns its side after it is placed, and before it starts.
void DoorGate::OnStart() {
  const Ref<DungeonDoorTrigger> door = Self().GetComponentInParent<DungeonDoorTrigger>();
  // With the defaults, a south gate moves between -2 and -1.2, any other between -2 and 0.
  if (door && door->direction == Direction::South) top = -southDepth;
}

void DoorGate::OnFrame() {
  const Vec3 place = Self().LocalPosition();
  const float speed = barrier->IsTrigger() ? -sinkSpeed : riseSpeed;
  // The clamp keeps a long frame from overshooting. It needs southDepth to be no greater than
  // depth.
  const float height = std::clamp(place.y + speed * Time::Delta(), -depth, top);
  if (height != place.y) Self().SetLocalPosition({place.x, height, place.z});
}

}  // namespace dungeon
