/*
 * On waking, adds a record of its template and settings to the enclosing room's list, with itself
 * as the parent; outside a room it does nothing. The stored text starts empty, and both flags
 * start false.
 */
#include "dungeon/elements/element.h"

#include "dungeon/rooms/room_data_container.h"

namespace dungeon {

REGISTER_TYPE(ElementSpot, Component);

void ElementSpot::Describe(Type<ElementSpot>& type) {
  type.Fields<&ElementSpot::elementTemplate, &ElementSpot::jsonExData, &ElementSpot::spawnLevel>();
  type.MainField<&ElementSpot::elementTemplate>();
}

void ElementSpot::OnWake() {
  const Ref<RoomDataContainer> room = GetComponentInParent<RoomDataContainer>();
  if (!room) return;
  room->elementList.push_back(std::make_shared<Element>(Element{Self(), elementTemplate, jsonExData, spawnLevel, {}}));
}

}  // namespace dungeon
