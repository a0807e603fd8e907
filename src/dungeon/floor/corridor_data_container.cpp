/*
 * Follows the hero through a corridor by means of two pairs of sensors, one pair for each end. The
 * outer sensors reveal the room ahead and change the current room, while the inner ones swap which
 * room's elements are active. Either room may be null.
 */
#include "dungeon/floor/corridor_data_container.h"

#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "foundation/sensors/sensor_controller.h"

namespace dungeon {
namespace {

/// The hero has either arrived in the room `here`, or is about to leave it for the one `beyond`.
void PassEnd(const Ref<RoomDataContainer>& here, const Ref<RoomDataContainer>& beyond) {
  DungeonRoomManager& manager = *DungeonRoomManager::Instance();
  // On a walk from A to B, A's sensor finds A already current and reveals B; B's sensor then finds
  // A still current and enters B.
  if (here && here != manager.CurrentRoom()) {
    manager.CurrentRoom()->ReleaseDoorAndSign();
    manager.SetCurrentRoom(here);
    here->EnterRoom();
  } else if (beyond && !beyond->VisibleOnMap()) {
    beyond->SetVisibleOnMap(true);
    manager.BasePointUpdate.Raise();
  }
}

void SwitchElements(const Ref<RoomDataContainer>& here, const Ref<RoomDataContainer>& beyond) {
  if (beyond) beyond->DeactiveRoomElements();
  if (here) here->ActiveRoomElements();
}

}  // namespace

REGISTER_TYPE(CorridorDataContainer, Component);

void CorridorDataContainer::Describe(Type<CorridorDataContainer>& type) {
  using T = CorridorDataContainer;
  type.Fields<&T::northOrWestSensor, &T::southOrEastSensor, &T::northOrWestActivator, &T::sourthOrEastActivetor>();
}

// A corridor at a room's south or east side has that room to its own north or west, hence the
// crossed sides.
void CorridorDataContainer::SetRoom(Direction side, const Ref<RoomDataContainer>& room) {
  (side == Direction::South || side == Direction::East ? northOrWestRoom : southOrEastRoom) = room;
}

void CorridorDataContainer::OnStart() {
  using T = CorridorDataContainer;
  Watch(*northOrWestSensor, *northOrWestActivator, &T::northOrWestRoom, &T::southOrEastRoom);
  Watch(*southOrEastSensor, *sourthOrEastActivetor, &T::southOrEastRoom, &T::northOrWestRoom);
}

void CorridorDataContainer::Watch(SensorController& sensor, SensorController& activator, End here, End beyond) {
  // The lambdas hold member pointers and not the rooms, so the rooms are read at each trigger and
  // a later SetRoom still counts.
  sensor.TriggerEnter.Add(this, [=, this](Collider&) { PassEnd(this->*here, this->*beyond); });
  activator.TriggerEnter.Add(this, [=, this](Collider&) { SwitchElements(this->*here, this->*beyond); });
}

}  // namespace dungeon
