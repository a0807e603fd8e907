/*
 * Works out a room's outline on the first GetLineData and keeps the result. Used doors leave a
 * gap, while unused ones are closed by a line of their own or by joining the walls beside them.
 */
#include "dungeon/floor/room_minimap_data.h"

#include <algorithm>

namespace dungeon {
namespace {

using Line = RoomMinimapData::Line;

// Compares exactly, so a door's ends must be the very points at which the walls beside it stop.
bool ContainsSamePoint(const Line& door, Vec3 point) {
  return door.startPosition == point || door.endPosition == point;
}

}  // namespace

REGISTER_TYPE(RoomMinimapData, Component);

void Line::Describe(Type<Line>& type) { type.Fields<&Line::startPosition, &Line::endPosition, &Line::markDisabled>(); }

void RoomMinimapData::DoorLine::Describe(Type<DoorLine>& type) {
  type.Base<Line>();
  type.Fields<&DoorLine::direction, &DoorLine::ignoreCombine>();
}

void RoomMinimapData::Describe(Type<RoomMinimapData>& type) {
  type.Fields<&RoomMinimapData::linePoints, &RoomMinimapData::planePoints, &RoomMinimapData::doorLine>();
}

void RoomMinimapData::SetDoorAsUsed(Direction direction) {
  const auto door = std::ranges::find(doorLine, direction, &DoorLine::direction);
  // Marks just the first door on that side; a side without one is ignored.
  if (door != doorLine.end()) door->markDisabled = true;
}

const std::vector<Line>& RoomMinimapData::GetLineData() {
  if (data) return *data;
  data.emplace();
  for (const DoorLine& door : doorLine) {
    if (door.markDisabled) continue;
    if (door.ignoreCombine) {
      data->push_back(door);
    } else {
      CombineLinePoints(door);
    }
  }
  // Comes after the doors, since CombineLinePoints stretches and disables entries of linePoints.
  std::ranges::copy_if(linePoints, std::back_inserter(*data), [](const Line& line) { return !line.markDisabled; });
  return *data;
}

/// Stretches the wall on one side of the door over the door and the wall on its other side.
void RoomMinimapData::CombineLinePoints(const DoorLine& door) {
  const auto startsAtDoor = [&](const Line& line) { return ContainsSamePoint(door, line.startPosition); };
  const auto touches = [&](const Line& line) {
    return startsAtDoor(line) || ContainsSamePoint(door, line.endPosition);
  };
  const auto first = std::ranges::find_if(linePoints, touches);
  if (first == linePoints.end()) return;
  const auto second = std::find_if(first + 1, linePoints.end(), touches);
  // Without two walls that touch the door there is nothing to join, and the gap stays.
  if (second == linePoints.end()) return;
  // For walls from 0 to 8 and 12 to 20 with a door from 8 to 12, the first wall's end moves from 8
  // to 20 and the second wall is disabled.
  Vec3& nearEnd = startsAtDoor(*first) ? first->startPosition : first->endPosition;
  nearEnd = startsAtDoor(*second) ? second->endPosition : second->startPosition;
  second->markDisabled = true;
}

}  // namespace dungeon
