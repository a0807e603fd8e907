// What the dungeon needs to know of a room is read off its grid, so that the two cannot disagree.

#include <algorithm>
#include <stdexcept>

#include "dungeon/layout/floor_grid.h"
#include "engine/assets/room/room_plan.h"
#include "engine/reflect/serialize.h"
#include "engine/scene/templates.h"

namespace dungeon {
namespace {

using Spot = RoomPlan::Spot;

constexpr int kMetresPerCell = 4;
// MinimapData cuts this much out of the wall on either side of a door's centre.
constexpr float kHalfDoorWidth = 2;

struct Door {
  Vec3 position;
  Direction side;
};

/// From the south-west cell to the north-east one.
Spot Extent(const RoomPlan& plan) {
  Spot extent{};
  // The maximum is taken for x and y separately, so the far corner is right even if no cell lies
  // there.
  for (Spot spot : plan.Spots()) extent = glm::max(extent, spot);
  return extent;
}

// Tells a door's side from its block's shape and place. A block longer in x lies in a south or
// north wall, and row 0 means south; for the others, column 0 means west. A 4 by 1 block at (3, 0)
// is thus a south door.
std::vector<Door> Doors(const RoomPlan& plan) {
  std::vector<Door> doors;
  for (const RoomPlan::Block& block : plan.Doorways()) {
    const bool runsEast = block.size.x > block.size.y;
    const Direction side = runsEast ? (block.first.y == 0 ? Direction::South : Direction::North)
                                    : (block.first.x == 0 ? Direction::West : Direction::East);
    doors.push_back({plan.Center(block), side});
  }
  return doors;
}

/// The corners of the outer wall, found by walking clockwise along it from the north-west.
std::vector<Vec3> Outline(const RoomPlan& plan) {
  const Spot start = plan.Spots().front();
  std::vector<Vec3> corners{plan.Position(start)};
  Spot heading{1, 0};
  for (Spot spot = start + heading; spot != start; spot += heading) {
    // A quarter turn anticlockwise, so heading east gives north. On a clockwise walk this is the
    // outer side.
    const Spot left{-heading.y, heading.x};
    // Goes straight on while the wall does and nothing branches outwards. Inner walls branch off
    // to the right and are passed by.
    if (!plan.CellAt(spot + left) && plan.CellAt(spot + heading)) continue;
    // At the north-east corner of a plain rectangle, heading (1, 0) finds no cell at (0, 1) on its
    // left and becomes (0, -1), south.
    heading = plan.CellAt(spot + left) ? left : -left;
    if (!plan.CellAt(spot + heading)) throw std::invalid_argument("the room's outer wall is not closed");
    corners.push_back(plan.Position(spot));
  }
  return corners;
}

// The keys are the field names that RoomMinimapData's Line describes.
Json Line(Vec3 start, Vec3 end) {
  return Json::Members{{"startPosition", WriteJson(start)}, {"endPosition", WriteJson(end)}};
}

// Each side of the outline becomes one wall, or two walls and a gap if a door lies on it. A side
// from x = 0 to 20 with a door centred at 12 gives walls from 0 to 10 and 14 to 20, and a gap from
// 10 to 14.
Json MinimapData(const RoomPlan& plan) {
  const std::vector<Vec3> corners = Outline(plan);
  const std::vector<Door> doors = Doors(plan);
  Json::Array walls, gaps;
  for (size_t index = 0; index < corners.size(); ++index) {
    Vec3 from = corners[index];
    const Vec3 to = corners[(index + 1) % corners.size()];
    const auto door = std::ranges::find_if(doors, [&](const Door& candidate) {
      // A side runs along one axis, so its bounding box is the side itself, and a centre that
      // clamping leaves in place lies on it.
      return glm::clamp(candidate.position, glm::min(from, to), glm::max(from, to)) == candidate.position;
    });
    if (door != doors.end()) {
      // The sign is 1 or -1 along the wall and 0 across it, so this holds for both directions of
      // travel.
      const Vec3 reach = glm::sign(to - from) * kHalfDoorWidth;
      walls.push_back(Line(from, door->position - reach));
      from = door->position + reach;
      // The gap ends at the same points as the walls, which lets RoomMinimapData match them by
      // exact comparison.
      gaps.emplace_back(Line(door->position - reach, from))
          .Set("direction", WriteJson(door->side, {.enumNames = true}));
    }
    walls.push_back(Line(from, to));
  }
  return Json::Members{{"linePoints", walls}, {"doorLine", gaps}, {"planePoints", WriteJson(corners)}};
}

/// The room itself, its outline on the map, and the child "Center".
Json ExpandDungeonRoom(const Json& path) {
  const RoomPlan plan(path.AsText());
  const Json center = Json::Members{{"position", WriteJson(plan.Position(Extent(plan)) / 2.0f)}};
  return Json::Members{{"room", path}, {"RoomMinimapData", MinimapData(plan)}, {"/Center", center}};
}

int InCells(float metres) {
  // Rounds first, so 7.999 m counts as 8 and gives 2. A length of 10 m is refused, as cutting it
  // to 2 cells would set the layout apart from the scene.
  if (Round(metres) % kMetresPerCell != 0) {
    throw std::invalid_argument("a room's far walls and its doors must lie on multiples of 4 m");
  }
  return Round(metres) / kMetresPerCell;
}

/// The layout's view of the room, with the template "Room/<path>" as its one variant.
Json ExpandRoomTemplate(const Json& path) {
  const RoomPlan plan(path.AsText());
  std::vector<Point> doorList;
  for (const Door& door : Doors(plan))
    doorList.push_back({InCells(door.position.x), InCells(door.position.z), door.side});
  const Vec3 extent = plan.Position(Extent(plan));
  // Sizes run from wall to wall: an extent of 20 by 12 m gives 5 by 3 cells.
  const Json fields = Json::Members{{"size", Json::Array{InCells(extent.x), InCells(extent.z)}},
                                    {"doorList", WriteJson(doorList, {.enumNames = true})},
                                    {"roomContainer", Json::Array{"@Room/" + path.AsText()}}};
  return Json::Members{{"RoomTemplate", fields}};
}

}  // namespace

// Both shorthands take the path of a room plan, so one plan yields the scene's room and the
// layout's template.
REGISTER_SHORTHAND("dungeonRoom", ExpandDungeonRoom);
REGISTER_SHORTHAND("roomTemplate", ExpandRoomTemplate);

}  // namespace dungeon
