#include "dungeon/floor/door_gate.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace dungeon {

REGISTER_TYPE(DoorGate, Component);

void DoorGate::Describe(Type<DoorGate>& type) {
  type.Fields<&DoorGate::barrier, &DoorGate::depth, &DoorGate::riseSpeed, &DoorGate::sinkSpeed>();
}

void DoorGate::OnFrame() {
  const Vec3 place = Self().LocalPosition();
  const float speed = barrier->IsTrigger() ? -sinkSpeed : riseSpeed;
  const float height = std::clamp(place.y + speed * Time::Delta(), -depth, 0.0f);
  if (height != place.y) Self().SetLocalPosition({place.x, height, place.z});
}

}  // namespace dungeon
