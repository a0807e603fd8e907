/*
 * Keeps a room's rectangle and its doors, first relative to the room and, after PlaceRoom, in
 * floor cells. One door list stays whole for counting sides, while the other shrinks as doors are
 * used.
 */
#include "dungeon/layout/room.h"

#include <algorithm>

#include "dungeon/layout/room_template.h"

namespace dungeon {

Room::Room(RoomTemplate& source)
    : roomWidth(source.size.width),
      roomHeight(source.size.height),
      roomTemplate(source),
      corridorConnectPoints(source.doorList),
      validConnectPoints(source.doorList) {}

bool Room::IntersectsWith(const Room& other) const {
  // With `right` and `top` a cell further out, a room that only touches at such a corner counts as
  // overlapping.
  const int right = other.Right() + 1;
  const int top = other.Top() + 1;
  return ContainsPoint(other.xPos, other.yPos) || ContainsPoint(right, other.yPos) || ContainsPoint(other.xPos, top) ||
         ContainsPoint(right, top);
}

void Room::PlaceRoom(int x, int y) {
  xPos = x;
  yPos = y;
  for (auto* doors : {&corridorConnectPoints, &validConnectPoints}) {
    for (Point& door : *doors) door = {door.x + x, door.y + y, door.direction};
  }
}

void Room::Inflate(int width, int height) {
  // The doors stay where they are, so this suits only a copy made for testing.
  xPos -= width;
  yPos -= height;
  roomWidth += 2 * width;
  roomHeight += 2 * height;
}

std::optional<int> Room::GetValidConnectPoint(Direction direction) const {
  // A corridor running north enters through a door that faces south. The index holds until a door
  // is removed.
  const auto door = std::ranges::find(validConnectPoints, ReverseDirection(direction), &Point::direction);
  if (door == validConnectPoints.end()) return std::nullopt;
  return static_cast<int>(door - validConnectPoints.begin());
}

void Room::AttachCorridor(Point door, const std::shared_ptr<ComplexCorridor>& corridor) {
  // The first corridor on a side stays, as lookups go by direction alone.
  if (!GetCorridorByDirection(door.direction))
    connectCorridorData.push_back({door.x, door.y, door.direction, corridor});
}

std::shared_ptr<ComplexCorridor> Room::GetCorridorByDirection(Direction direction) const {
  const auto data = std::ranges::find(connectCorridorData, direction, &CorridorData::doorDirection);
  return data == connectCorridorData.end() ? nullptr : data->corridor;
}

}  // namespace dungeon
