/*
 * Turns a room's grid of characters into answers about its cells. The constructor looks up each
 * character once and stores pointers into the loaded room, which the plan keeps alive, and it
 * throws for names that the kit lacks. Afterwards the questions about neighbours, such as IsPost,
 * Facing and HidesFloor, are simple reads of that table. Those that dereference a cell, HidesFloor
 * and Facing, must be asked of spots that have one.
 */
#include "engine/assets/room/room_plan.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

using Spot = RoomPlan::Spot;

/// How far north a tall wall blocks the view.
constexpr int kHiddenCells = 3;
constexpr Spot kNorth{0, 1}, kEast{1, 0};
/// In the order in which things prefer to face: toward the camera first.
constexpr std::array<Spot, 4> kFacings{{{0, -1}, {1, 0}, {-1, 0}, {0, 1}}};

float YawOf(Spot direction) { return SignedAngle(kForward, Vec3(direction.x, 0, direction.y)); }

// An empty name passes, as it stands for having none.
void RequireEntry(const auto& entries, const std::string& name, const std::string& kind) {
  if (!name.empty() && !entries.Find(name)) throw std::invalid_argument("the kit has no " + kind + " \"" + name + "\"");
}

}  // namespace

RoomPlan::RoomPlan(const std::string& path) : room(Assets::Load<Room>(path)) {
  if (!room) throw std::invalid_argument("unknown room \"" + path + "\"");
  for (const std::string& line : room->grid) columns = std::max(columns, static_cast<int>(line.size()));
  places.resize(room->grid.size() * columns);
  // The grid is written north first while rows count from the south, so the first of three lines
  // is row 2. Lines shorter than the longest leave empty places at their east end.
  for (int row = static_cast<int>(room->grid.size()) - 1; const std::string& line : room->grid) {
    for (int column = 0; column < std::ssize(line); ++column) {
      const std::string character(1, line[column]);
      Place& place = places[row * columns + column];
      place.cell = room->legend.Find(character);
      if (place.cell && place.cell->wall.empty())
        place.floor = room->floors.Find(place.cell->floor.value_or(room->floor));
      if (line[column] == ' ') continue;
      RequireEntry(room->legend, character, "character");
      spots.emplace_back(column, row);
      // The character was required just before, so the cell is not null here.
      Check(*CellAt(spots.back()));
    }
    --row;
  }
}

void RoomPlan::Check(const Room::Cell& cell) const {
  RequireEntry(room->floors, cell.floor.value_or(room->floor), "floor");
  RequireEntry(room->walls, cell.wall, "wall");
  RequireEntry(room->walls, cell.doorway, "wall");
}

const RoomPlan::Place& RoomPlan::PlaceAt(Spot spot) const {
  // One shared empty place answers for everything outside, which lets callers ask about neighbours
  // without minding the grid's edge.
  static constexpr Place kOutside;
  if (spot.x < 0 || spot.x >= columns || spot.y < 0 || spot.y >= std::ssize(room->grid)) return kOutside;
  return places[spot.y * columns + spot.x];
}

Vec3 RoomPlan::Position(Spot spot) const { return Vec3(spot.x, 0, spot.y) - Vec3(room->origin.x, 0, room->origin.y); }

Vec3 RoomPlan::Center(const Block& block) const {
  // Halfway between the centres of the first and last cells: columns 2 to 4 have their centre at
  // 3, less the origin.
  return (Position(block.first) + Position(block.first + block.size - 1)) * 0.5f;
}

bool RoomPlan::IsWall(Spot spot) const {
  const Room::Cell* cell = CellAt(spot);
  return cell && !cell->wall.empty();
}

bool RoomPlan::IsDoorway(Spot spot) const {
  const Room::Cell* cell = CellAt(spot);
  return cell && !cell->doorway.empty();
}

bool RoomPlan::TouchesWall(Spot spot) const {
  return std::ranges::any_of(kFacings, [&](Spot side) { return IsWall(spot + side); });
}

bool RoomPlan::HidesFloor(Spot spot) const {
  if (CellAt(spot)->low) return true;
  if (IsDoorway(spot)) return IsOpen(spot + kNorth);
  // Walls in between do not end the search: with two more walls to the north and floor behind them
  // at distance 3, this one still counts as hiding it.
  for (int distance = 1; distance <= kHiddenCells; ++distance) {
    if (IsDoorway(spot + kNorth * distance) || IsOpen(spot + kNorth * distance)) return true;
  }
  return false;
}

// A post is a wall cell through which no wall passes straight, such as a corner or a free end.
// With walls to the east and west it is none, whatever joins from the side. At the grid's edge a
// blank may stand in for one of the two walls, but only if the cell borders open floor; an outer
// corner, which meets floor just diagonally, thus remains a post.
bool RoomPlan::IsPost(Spot spot) const {
  const bool bordersFloor = std::ranges::any_of(kFacings, [&](Spot side) { return IsOpen(spot + side); });
  const auto runsAlong = [&](Spot axis) {
    // A wall that runs off the grid goes on in the next piece, as a corridor's does.
    const auto goesOn = [&](Spot side) { return IsWall(spot + side) || (!CellAt(spot + side) && bordersFloor); };
    return goesOn(axis) && goesOn(-axis) && (IsWall(spot + axis) || IsWall(spot - axis));
  };
  return !runsAlong(kEast) && !runsAlong(kNorth);
}

float RoomPlan::Facing(Spot spot) const {
  if (const auto turn = CellAt(spot)->turn) return *turn;
  for (Spot direction : kFacings) {
    // An open cell looks for a wall at its back, any other for open floor in front. With walls to
    // the north and west, an open cell faces south, because that direction is tried first.
    if (IsOpen(spot) ? IsWall(spot - direction) : IsOpen(spot + direction)) return YawOf(direction);
  }
  return YawOf(kFacings[0]);
}

std::vector<RoomPlan::Block> RoomPlan::Merge(const std::function<bool(Spot)>& chosen) const {
  std::set<std::pair<int, int>> left;
  for (Spot spot : spots) {
    if (chosen(spot)) left.emplace(spot.y, spot.x);
  }
  const auto takeRun = [&](int row, int column, int length) {
    for (int i = 0; i < length; ++i) {
      if (!left.contains({row, column + i})) return false;
    }
    // All cells of the run are present and adjacent in the set's order, so this range holds
    // nothing else. A run with a gap has returned before, leaving its cells for later blocks.
    left.erase(left.find({row, column}), left.lower_bound({row, column + length}));
    return true;
  };
  std::vector<Block> blocks;
  while (!left.empty()) {
    // The southernmost row's westernmost cell, copied because taking it erases the element. The
    // block grows east first, then north by full rows: an L of three cells with one above its west
    // end gives a 3 by 1 and a 1 by 1 block. The first cell can always be taken, so every round
    // shrinks the set.
    const auto [row, column] = *left.begin();
    Spot size{0, 1};
    while (takeRun(row, column + size.x, 1)) ++size.x;
    while (takeRun(row + size.y, column, size.x)) ++size.y;
    blocks.push_back({{column, row}, size});
  }
  return blocks;
}

std::vector<RoomPlan::Block> RoomPlan::Doorways() const {
  return Merge([this](Spot spot) { return IsDoorway(spot); });
}

}  // namespace engine
