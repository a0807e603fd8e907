/*
 * Emits the configured ways in turn, one each time the timer ends, and starts over after the last.
 * Once the surrounding room's enemies are dead, neither the timer nor the emission goes on;
 * outside a room nothing stops it.
 */
#include "dungeon/elements/custom_instantiate_way.h"

#include "combat/damage/spawned.h"
#include "dungeon/rooms/room_data_container.h"

namespace dungeon {

REGISTER_TYPE(CustomInstantiateWay, Component);

void CustomInstantiateWay::Way::Describe(Type<Way>& type) {
  type.Fields<&Way::interval, &Way::instantiateObject, &Way::instantiateTransforms>();
}

void CustomInstantiateWay::Describe(Type<CustomInstantiateWay>& type) {
  type.Fields<&CustomInstantiateWay::ways, &CustomInstantiateWay::useLocalPosation>();
}

void CustomInstantiateWay::OnFrame() {
  if (RoomIsCleared()) return;
  timer.Update();
  if (ways.empty() || !timer.IsEnd()) return;
  Emit(ways[index]);
  index = (index + 1) % ways.size();
  // The index has already moved on, so this is the wait before the next way. Intervals of 1 and 3
  // emit at about 1, 4 and 5 seconds.
  timer = Timer(ways[index].interval);
}

bool CustomInstantiateWay::RoomIsCleared() const {
  const Ref<RoomDataContainer> room = GetComponentInParent<RoomDataContainer>();
  return room && room->enemyAllDead;
}

void CustomInstantiateWay::Emit(const Way& way) const {
  for (const Ref<SceneObject>& point : way.instantiateTransforms) {
    const Quat rotation = useLocalPosation ? LookRotation(point->Forward()) : point->LocalRotation();
    combat::SpawnElement(way.instantiateObject, point->Position(), rotation);
  }
}

}  // namespace dungeon
