/*
 * Grows a floor room by room on a grid and starts over until the wanted rooms fit. LayOutFloor
 * first has normal rooms grown from random free doors, then the special rooms and the exit,
 * beginning with the rooms farthest from the start. Both phases pick an opening, test the way out
 * of it and place a room through RoomAttemptBuildOnCorridor, which changes the floor only once the
 * room is known to fit. Release resets the shared grid, rooms and corridors before each layout.
 * The generator and its count run on, so failed tries are part of what a seed reproduces.
 */
#include "dungeon/layout/dungeon_builder.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "dungeon/layout/complex_corridor.h"
#include "dungeon/layout/room.h"
#include "dungeon/layout/room_container.h"
#include "dungeon/layout/room_template.h"
#include "engine/core/random.h"

namespace dungeon {
namespace {

constexpr int kFloorAttempts = 10;
constexpr int kLayoutAttempts = 11;

Point CellBeyond(Point door, int distance = 1) {
  const Point step = UnitVector(door.direction);
  return {door.x + step.x * distance, door.y + step.y * distance, door.direction};
}

/// Where a room's corner must be for its `door` to lie in line with a corridor that arrives at `anchor`.
Point CornerFor(const Room& room, Point door, Point anchor) {
  // `door` is still relative to the room's corner, so the room must not be placed yet. For an
  // anchor at (10, 9) facing north and a door at x = 2 the corner is (8, 9), and placing the room
  // moves the door to x = 10. South and west subtract the whole size because the corner is the
  // room's lowest x and y.
  switch (anchor.direction) {
    case Direction::North:
      return {anchor.x - door.x, anchor.y};
    case Direction::South:
      return {anchor.x - door.x, anchor.y - room.roomHeight};
    case Direction::East:
      return {anchor.x, anchor.y - door.y};
    case Direction::West:
      return {anchor.x - room.roomWidth, anchor.y - door.y};
    default:
      return {};
  }
}

std::shared_ptr<ComplexCorridor> CorridorFrom(const std::shared_ptr<Room>& origin, Point door) {
  const auto corridor = std::make_shared<ComplexCorridor>();
  ComplexCorridor::CorridorPoint& root = corridor->CreateRootNode(CellBeyond(door));
  root.UpdateDirection(ComplexCorridor::ConvertDirectionToEdge(door.direction));
  // A straight corridor has this root as its only point. Join then overwrites `connectRoom` with
  // the new room, while `enterRoom` still names the origin.
  root.connectRoom = root.enterRoom = origin;
  root.enterDirection = door.direction;
  origin->AttachCorridor(door, corridor);
  return corridor;
}

void Join(ComplexCorridor::CorridorPoint& end, const std::shared_ptr<Room>& origin, Direction direction,
          const std::shared_ptr<Room>& room) {
  // Each room files the other under the side it lies on: a corridor leaving north is North for the
  // origin and South for the new room. HasUnconnectedSide counts these entries.
  origin->SetConnectedRoom(direction, room);
  room->SetConnectedRoom(ReverseDirection(direction), origin);
  end.connectRoom = end.exitRoom = room;
  end.exitDirection = ReverseDirection(direction);
}

}  // namespace

REGISTER_TYPE(DungeonBuilder, Component);

void DungeonBuilder::Describe(Type<DungeonBuilder>& type) {
  using T = DungeonBuilder;
  type.Fields<&T::randomSeed, &T::enableRandom, &T::unit, &T::mapSize, &T::maxRoomsCount, &T::roomDistance>();
  type.Fields<&T::corridorLength, &T::constCorridorLength, &T::breakOut>();
  type.Fields<&T::npcRoomCount, &T::bossRoomCount, &T::treasureRoomCount, &T::businessManCount,
              &T::itemTeleporterCount>();
}

void DungeonBuilder::OnWake() {
  if (enableRandom) randomSeed = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // The member was built with the default seed, so it is made anew once the final seed is known.
  random = SubtractiveRandom(randomSeed);
}

int DungeonBuilder::RandomNext(int minValue, int maxValue) {
  // One call takes exactly one draw, which is why InitRandom can replay a stored count.
  ++randomOffset;
  const int64_t value = random.Next();
  // For the range (3, 8) a draw of 12 gives 3 + 12 % 5 = 5. In 64 bits the difference of two far
  // bounds cannot overflow.
  const int64_t low = std::min(minValue, maxValue);
  return static_cast<int>(low + (maxValue > low ? value % (maxValue - low) : value));
}

int DungeonBuilder::RandomIndex(size_t count) {
  // Checked before drawing, as RandomNext(0, 0) would hand back the raw draw instead of an index.
  if (count == 0) throw std::out_of_range("The level has no room or configuration of a kind that the floor needs");
  return RandomNext(0, static_cast<int>(count));
}

void DungeonBuilder::InitRandom(int seed, int offset) {
  randomSeed = seed;
  dungeonStartRandomOffset = offset;
  random = SubtractiveRandom(seed);
  // The member itself is the loop counter, so it ends equal to `offset`. RandomNext would count
  // each draw twice here.
  for (randomOffset = 0; randomOffset < offset; ++randomOffset) random.Next();
}

bool DungeonBuilder::LayOutFloor() {
  for (int attempt = 0; attempt < kFloorAttempts; ++attempt) {
    // The generator is not seeded again, so a new attempt goes on with later draws and gets
    // another layout.
    BuildDungeonData();
    if (InitBossAndTreasureRoom()) return true;
  }
  return false;
}

void DungeonBuilder::BuildDungeonData() {
  for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
    CreateDungeonData();
    if (std::ssize(builtRooms) >= maxRoomsCount) return;
  }
  // The short layout stays, and LayOutFloor still tries to add the special rooms to it.
  Log::Error("Create room fail :random seed = {0}", randomSeed);
}

void DungeonBuilder::Release() {
  map = FloorGrid(mapSize);
  builtRooms.clear();
  builtCorridors.clear();
  randomRoomContainer.clear();
  startRoom = checkPointRoom = currentRoom = nullptr;
}

void DungeonBuilder::CreateDungeonData() {
  Release();
  startRoom = std::make_shared<Room>(
      *(buildStartRoom ? container->startTemplate : container->CurrentConfig().safeRoomTemplate));
  // The corner goes to the middle, (64, 64) on a grid of 128. `distanceToStart` stays 0, by which
  // CollectEdgeRooms leaves this room out.
  startRoom->PlaceRoom(mapSize.width / 2, mapSize.height / 2);
  BuildRoom(startRoom);
  // The start room counts too, so a maximum of 6 means five grown rooms. A `breakOut` of 100
  // allows 101 tries.
  for (int tries = 0; std::ssize(builtRooms) < maxRoomsCount && tries <= breakOut; ++tries) {
    if (randomRoomContainer.empty()) return;
    GrowNormalRoom();
  }
}

void DungeonBuilder::GrowNormalRoom() {
  const auto opening = GetTestValidConnectPoint(randomRoomContainer[RandomIndex(randomRoomContainer.size())]);
  // CorridorMakeStraight begins at the second cell, so the first one is tested here, before a
  // length is drawn.
  if (!opening || CorridorPointTest(CellBeyond(opening->door), *opening->origin).kind != CorridorItemHit::OK) return;
  const Hit hit = CorridorMakeStraight(*opening);
  if (hit.kind == CorridorItemHit::OK) RoomAttemptBuildOnCorridor(*opening, RoomTemplateType::Normal);
  if (hit.kind == CorridorItemHit::ExistingRoom) BuildComplexCorridor(*opening, hit.room);
}

bool DungeonBuilder::InitBossAndTreasureRoom() {
  // Rooms at equal distance keep the order in which they were built, so the same seed still gives
  // the same floor. This reorders `builtRooms` itself.
  std::ranges::stable_sort(builtRooms, std::greater{}, &Room::distanceToStart);
  Rooms edgeRooms;
  CollectEdgeRooms(edgeRooms);

  bool complete = true;
  using enum RoomTemplateType;
  for (const auto& [type, count] : {std::pair{NPC, npcRoomCount},
                                    {Boss, bossRoomCount},
                                    {Treasure, treasureRoomCount},
                                    {BusinessMan, businessManCount}}) {
    if (count <= 0) continue;
    // Null replaces the room that BuildRoom noted, even if some of the `count` were built. The
    // other kinds are still tried, and `complete` remembers the failure.
    currentRoom = CreateRoomOnEdge(edgeRooms, type, count);
    complete = complete && currentRoom;
    // What follows the boss grows from its room, which puts the boss in the way to the exit.
    if (currentRoom) edgeRooms.insert(type == Boss ? edgeRooms.begin() : edgeRooms.end(), currentRoom);
  }
  if (itemTeleporterCount > 0) currentRoom = CreateRoomOnEdge(edgeRooms, ItemTeleporter, itemTeleporterCount);

  // The exit grows first from the room grown last, and a floor that lacks that room is not whole.
  edgeRooms.clear();
  // When no special rooms are asked for, this is still the last normal room.
  if (currentRoom) {
    edgeRooms.push_back(currentRoom);
  } else {
    complete = false;
  }
  CollectEdgeRooms(edgeRooms);
  checkPointRoom = CreateRoomOnEdge(edgeRooms, RoomTemplateType::CheckPointRoom, 1);
  return complete && checkPointRoom;
}

void DungeonBuilder::CollectEdgeRooms(Rooms& edgeRooms) const {
  for (const auto& room : builtRooms) {
    const bool listed = !edgeRooms.empty() && edgeRooms.front() == room;
    // A bent corridor uses up doors without connecting rooms, so a room listed here may have no
    // free door. CreateRoomOnEdge drops such a room after one try, without a draw.
    if (room->HasUnconnectedSide() && room->distanceToStart != 0 && !listed) edgeRooms.push_back(room);
  }
}

/// Gives the last room that it added, or null when it could not add them all.
std::shared_ptr<Room> DungeonBuilder::CreateRoomOnEdge(Rooms& edgeRooms, RoomTemplateType type, int count) {
  std::shared_ptr<Room> created;
  for (int tries = 0; !edgeRooms.empty() && count > 0 && tries <= breakOut; ++tries) {
    // Only the front room is tried until its doors are used up, so the order of the list decides
    // where rooms go.
    const auto opening = GetTestValidConnectPoint(edgeRooms.front());
    if (opening && CorridorMakeStraight(*opening).kind == CorridorItemHit::OK) {
      created = RoomAttemptBuildOnCorridor(*opening, type);
      if (created) --count;
    }
    if (!edgeRooms.front()->ContainsValidConnectPoint()) edgeRooms.erase(edgeRooms.begin());
  }
  return count == 0 ? created : nullptr;
}

std::optional<DungeonBuilder::Opening> DungeonBuilder::GetTestValidConnectPoint(const std::shared_ptr<Room>& room) {
  // A room whose one door was its entrance is still in the list of rooms to grow from. It costs
  // the caller a try but no door draw.
  if (!room->ContainsValidConnectPoint()) return std::nullopt;
  const int index = RandomIndex(room->ValidConnectPoints().size());
  return Opening{room, index, room->ValidConnectPoints()[index]};
}

DungeonBuilder::Hit DungeonBuilder::CorridorPointTest(Point cell, const Room& origin) const {
  const auto contains = [&](const auto& occupant) { return occupant->ContainsPoint(cell.x, cell.y); };
  if (!map.ValidPoint(cell.x, cell.y)) return {CorridorItemHit::Invalid};
  if (std::ranges::any_of(builtCorridors, contains)) return {CorridorItemHit::ExistingCorridor};
  // The origin is also among `builtRooms`. Tested later, it would come back as ExistingRoom, and a
  // bent corridor would lead from the room to itself.
  if (contains(&origin)) return {CorridorItemHit::OriginRoom};
  const auto room = std::ranges::find_if(builtRooms, contains);
  return room == builtRooms.end() ? Hit{} : Hit{CorridorItemHit::ExistingRoom, *room};
}

DungeonBuilder::Hit DungeonBuilder::CorridorMakeStraight(const Opening& opening) {
  // The upper bound is left out. With (0, 0) no draw is made, so switching the test on or off
  // shifts all later draws.
  const int length = WalksCorridors() ? RandomNext(corridorLength.m_Min, corridorLength.m_Max) : 0;
  for (int step = 1; step <= length; ++step) {
    // A length of 4 tests the cells 2 to 5 beyond the door. It only probes the way: the gap that
    // is built comes from `constCorridorLength`.
    const Hit hit = CorridorPointTest(CellBeyond(opening.door, step + 1), *opening.origin);
    if (hit.kind != CorridorItemHit::OK) return hit;
  }
  return {};
}

std::shared_ptr<Room> DungeonBuilder::RoomAttemptBuildOnCorridor(const Opening& opening, RoomTemplateType type) {
  const Direction direction = opening.door.direction;
  // The draw is spent even if the room is then thrown away.
  const auto room = std::make_shared<Room>(container->GetRandomRoom(type));
  const std::optional<int> entrance = room->GetValidConnectPoint(direction);
  if (!entrance) return nullptr;
  const Point corner =
      CornerFor(*room, room->ValidConnectPoints()[*entrance], CellBeyond(opening.door, 1 + constCorridorLength));
  room->PlaceRoom(corner.x, corner.y);
  // Up to here only the new room was changed, so giving up leaves the floor as it was.
  if (!VerifyRoom(*room)) return nullptr;

  const auto corridor = CorridorFrom(opening.origin, opening.door);
  // The door must be read before it is removed, as the index then means another door or none.
  room->AttachCorridor(room->ValidConnectPoints()[*entrance], corridor);
  room->RemoveConnectPoint(*entrance);
  // Measured along the axes between corners: from (64, 64) to (70, 50) it is 6 + 14 = 20.
  room->distanceToStart = std::abs(corner.x - startRoom->XPos()) + std::abs(corner.y - startRoom->YPos());
  Join(*corridor->GetEmptyTail(), opening.origin, direction, room);
  UseDoor(opening.origin, opening.doorIndex);
  BuildCorridor(corridor);
  BuildRoom(room);
  return room;
}

bool DungeonBuilder::VerifyRoom(Room room) const {
  // The room is a copy, so the margin does not stay. A 5 by 4 room at (10, 10) with a distance of
  // 2 covers x 8 to 16 and y 8 to 15, all of which must lie inside the grid. The room it grows
  // from counts as well, so `constCorridorLength` must leave that margin free.
  room.Inflate(roomDistance, roomDistance);
  return map.IsFree({room.Left(), room.Bottom()}, {room.Right(), room.Top()}) &&
         std::ranges::none_of(builtRooms, [&](const auto& built) { return built->IntersectsWith(room); });
}

/// Only the layout knows of bent corridors: there are no pieces to show them with, so they join no rooms.
void DungeonBuilder::BuildComplexCorridor(const Opening& opening, const std::shared_ptr<Room>& target) {
  const std::optional<int> entrance = target->GetValidConnectPoint(opening.door.direction);
  if (!entrance) return;
  const Point door = target->ValidConnectPoints()[*entrance];
  const auto corridor = CorridorFrom(opening.origin, opening.door);
  const auto edge = ComplexCorridor::ConvertDirectionToEdge(door.direction);
  // The root was just made at the first of these cells, so a point is found there and the result
  // is not null.
  corridor->ConnectCorridorPoint(CellBeyond(opening.door), CellBeyond(door), edge)->connectRoom = target;
  target->AttachCorridor(door, corridor);
  UseDoor(target, *entrance);
  UseDoor(opening.origin, opening.doorIndex);
  BuildCorridor(corridor);
}

void DungeonBuilder::UseDoor(const std::shared_ptr<Room>& room, int doorIndex) {
  // Later doors move down by one, so an Opening that was taken earlier for this room no longer
  // holds.
  room->RemoveConnectPoint(doorIndex);
  if (!room->ContainsValidConnectPoint()) std::erase(randomRoomContainer, room);
}

void DungeonBuilder::BuildRoom(const std::shared_ptr<Room>& room) {
  currentRoom = room;
  builtRooms.push_back(room);
  randomRoomContainer.push_back(room);
  map.Fill({room->Left(), room->Bottom()}, {room->Right(), room->Top()}, room);
}

void DungeonBuilder::BuildCorridor(const std::shared_ptr<ComplexCorridor>& corridor) {
  // Without tested lengths the map holds rooms alone, and IsFree knows nothing of corridors.
  if (WalksCorridors()) corridor->UpdateCorridorMapData(map);
  builtCorridors.push_back(corridor);
}

}  // namespace dungeon
