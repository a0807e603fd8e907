#include "dungeon/rooms/room_data_container.h"

#include <algorithm>

#include "dungeon/floor/room_minimap_data.h"
#include "dungeon/rooms/dungeon_door_trigger.h"
#include "dungeon/run/dungeon_room_manager.h"

namespace dungeon {

REGISTER_TYPE(RoomDataContainer, Component);

void RoomDataContainer::DoorWallConfig::Describe(Type<DoorWallConfig>& type) {
  type.Fields<&DoorWallConfig::direction, &DoorWallConfig::wallTarget>();
}

void RoomDataContainer::Describe(Type<RoomDataContainer>& type) {
  using T = RoomDataContainer;
  type.Fields<&T::ignoreCreateDoor, &T::isBossRoom, &T::runeRoom, &T::minimapData, &T::wallConfigs>();
  type.Fields<&T::centerPoint, &T::gameStartPoint, &T::itemTeleporterPoint, &T::challengeBoxPoint>();
}

void RoomDataContainer::InitDoors() {
  for (const Ref<DungeonDoorTrigger>& door : doorTriggers) {
    const auto wall = std::ranges::find(wallConfigs, door->direction, &DoorWallConfig::direction);
    if (wall != wallConfigs.end()) door->wallTarget = wall->wallTarget;
    door->SetEnableDoor(connectedRooms.Contains(door->direction));
  }
}

bool RoomDataContainer::VisibleOnMap() const { return visibleOnMap || DungeonRoomManager::Instance()->minimapVisible; }

}  // namespace dungeon
