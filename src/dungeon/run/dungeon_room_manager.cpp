#include "dungeon/run/dungeon_room_manager.h"

#include "dungeon/rooms/room_data_container.h"

namespace dungeon {

REGISTER_TYPE(DungeonRoomManager, BindableBehaviour);

void DungeonRoomManager::Describe(Type<DungeonRoomManager>& type) {
  using T = DungeonRoomManager;
  type.Fields<&T::maxLevelEachStyle, &T::tutarialRoom, &T::specialRooms, &T::player, &T::startRoom, &T::closedDoor>();
  type.Fields<&T::minimapLerpTime, &T::minimapBasePoint>();
}

void DungeonRoomManager::SetCurrentRoom(const Ref<RoomDataContainer>& room) {
  currentRoom = room;
  BasePointUpdate.Raise();
}

}  // namespace dungeon
