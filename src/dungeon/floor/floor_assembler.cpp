/*
 * Places an instance of each planned room at its grid point, links the instances as their plans
 * are linked, then fits a door or a wall at each connect point. Corridors come afterwards, since
 * they find their end rooms through InstanceOf among those that BuildRooms has gathered. Positions
 * go through WorldPosition, so the floor follows the origin's transform.
 */
#include "dungeon/floor/floor_assembler.h"

#include <algorithm>

#include "dungeon/floor/corridor_data_container.h"
#include "dungeon/floor/floor_minimap.h"
#include "dungeon/floor/room_minimap_data.h"
#include "dungeon/layout/complex_corridor.h"
#include "dungeon/layout/dungeon_builder.h"
#include "dungeon/layout/room.h"
#include "dungeon/layout/room_container.h"
#include "dungeon/layout/room_template.h"
#include "dungeon/rooms/dungeon_door_trigger.h"
#include "dungeon/rooms/room_data_container.h"
#include "engine/scene/templates.h"

namespace dungeon {
namespace {

/// How far a corridor's object lies beyond the door at its south or west end.
constexpr float kCorridorInset = 2;

bool IsSideways(Direction direction) { return direction == Direction::East || direction == Direction::West; }

}  // namespace

const std::vector<Ref<RoomDataContainer>>& FloorAssembler::BuildRooms() {
  for (const std::shared_ptr<Room>& planned : builder->BuiltRooms()) {
    const Vec3 position = WorldPosition(planned->XPos(), planned->YPos());
    const auto room = planned->roomTemplate->CreateRoomInstance(*parent, position)->GetComponent<RoomDataContainer>();
    room->virtualRoom = planned;
    // Taken before the push, so the ID is the room's index in rooms.
    room->instanceID = static_cast<int>(rooms.size());
    rooms.push_back(room);
  }
  // A second pass, because a room may be linked to one that the first loop had not yet created.
  for (const Ref<RoomDataContainer>& room : rooms) {
    for (const auto& [side, neighbour] : room->virtualRoom->connectedRooms) {
      room->connectedRooms[side] = InstanceOf(neighbour.lock());
    }
    FitDoors(*room);
  }
  return rooms;
}

Ref<RoomDataContainer> FloorAssembler::InstanceOf(const std::shared_ptr<Room>& room) const {
  // Matches the plan by identity. No instance holds a null plan, so null finds nothing.
  const auto found = std::ranges::find_if(rooms, [&](const auto& instance) { return instance->virtualRoom == room; });
  return found == rooms.end() ? nullptr : *found;
}

void FloorAssembler::FitDoors(RoomDataContainer& room) const {
  for (const Room::CorridorData& used : room.virtualRoom->ConnectCorridorData()) {
    // A room with ignoreCreateDoor has its doors among its own children; they are collected below.
    if (!room.ignoreCreateDoor) GenerateDoor(room, {used.doorX, used.doorY, used.doorDirection});
    room.minimapData->SetDoorAsUsed(used.doorDirection);
  }
  for (Point unused : room.virtualRoom->ValidConnectPoints()) WallUp(room, unused);
  if (room.ignoreCreateDoor) room.doorTriggers = room.GetComponentsInChildren<DungeonDoorTrigger>();
  room.InitDoors();
}

void FloorAssembler::GenerateDoor(RoomDataContainer& room, Point door) const {
  const RoomContainer::ConfigData& config = builder->container->CurrentConfig();
  const auto& sideDoor = door.direction == Direction::East ? config.rightDoorTemplate : config.leftDoorTemplate;
  const auto& doorTemplate = IsSideways(door.direction) ? sideDoor : config.frontDoorTemplate;
  const auto object = Instantiate(doorTemplate, WorldPosition(door.x, door.y), kNoRotation, room.Self());
  const auto trigger = object->GetComponentInChildren<DungeonDoorTrigger>();
  // DoorGate reads this in its OnStart, so it has to be set right after placing.
  trigger->direction = door.direction;
  room.doorTriggers.push_back(trigger);
}

void FloorAssembler::WallUp(RoomDataContainer& room, Point door) const {
  // The same closedDoor serves all four sides, with a quarter turn for east and west.
  Instantiate(closedDoor, WorldPosition(door.x, door.y), Yaw(IsSideways(door.direction) ? 90 : 0), room.Self());
}

void FloorAssembler::BuildCorridors(FloorMinimap& minimap) const {
  for (const auto& corridor : builder->BuiltCorridors()) {
    // The root alone gives the axis, both rooms and their sides, and one piece is placed however
    // many points the corridor has.
    const ComplexCorridor::CorridorPoint& root = corridor->RootConnectPoint();
    const bool horizontal = root.Type() == ComplexCorridor::CorridorType::Horizontal;
    const auto& piece = horizontal ? builder->container->horizontalCorridor : builder->container->verticalCorridor;
    const Vec3 position = CorridorPosition(*corridor);
    const CorridorShape ends{InstanceOf(root.enterRoom.lock()), InstanceOf(root.exitRoom.lock())};

    const auto instance = Instantiate(piece, position, kNoRotation, parent)->GetComponent<CorridorDataContainer>();
    instance->SetRoom(root.enterDirection, ends.leftRoom);
    // Without an exit room the far end stays null. Passing the null on could overwrite the enter
    // room, if exitDirection picked the same slot.
    if (ends.rightRoom) instance->SetRoom(root.exitDirection, ends.rightRoom);
    minimap.GenerateCorridorMinimap(position, horizontal, builder->constCorridorLength * builder->unit, ends);
  }
}

Vec3 FloorAssembler::CorridorPosition(const ComplexCorridor& corridor) const {
  const Direction direction = corridor.RootConnectPoint().enterDirection;
  const bool runsBack = direction == Direction::South || direction == Direction::West;
  // Either way the object lies near the south or west end. For a length of 20 units, a corridor
  // leaving north is shifted by -2 and one leaving south by 2 - 20 = -18, so their strips on the
  // map, -4 to 20 and -20 to 4, mirror each other.
  const float offset = runsBack ? kCorridorInset - builder->constCorridorLength * builder->unit : -kCorridorInset;
  return WorldPosition(corridor.XPos(), corridor.YPos(), (IsSideways(direction) ? kRight : kForward) * offset);
}

Vec3 FloorAssembler::WorldPosition(int x, int y, Vec3 offset) const {
  // Grid y becomes z. The offset is added before the transform and so turns with the origin. With
  // a unit of 4, point (3, 2) becomes (12, 0, 8) in the origin's space.
  return origin->TransformPoint(Vec3(x * builder->unit, 0, y * builder->unit) + offset);
}

}  // namespace dungeon
