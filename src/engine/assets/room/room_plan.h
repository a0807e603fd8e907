#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/room/room.h"

namespace engine {

/// What a room's grid means: which cells are walls, how high they are and which way things face.
class RoomPlan {
 public:
  /// Columns run east and rows north.
  using Spot = glm::ivec2;

  /// A rectangle of cells.
  struct Block {
    Spot first{}, size{};
  };

  /// Throws for an unknown room, and for a character, floor or wall that its kit lacks.
  explicit RoomPlan(const std::string& path);

  const Room& Source() const { return *room; }
  /// Every cell that is not blank, in the order in which the grid is read.
  const std::vector<Spot>& Spots() const { return spots; }
  /// Null for a blank, and outside the grid.
  const Room::Cell* CellAt(Spot spot) const { return PlaceAt(spot).cell; }
  /// Null where there is none.
  const Room::Floor* FloorAt(Spot spot) const { return PlaceAt(spot).floor; }
  Vec3 Position(Spot spot) const;
  Vec3 Center(const Block& block) const;

  bool IsWall(Spot spot) const;
  bool IsDoorway(Spot spot) const;
  bool TouchesWall(Spot spot) const;
  /// The camera looks north, so a tall wall would hide the floor just north of it.
  bool HidesFloor(Spot spot) const;
  bool IsPost(Spot spot) const;
  float Facing(Spot spot) const;

  /// Covers the chosen cells with few rectangles, none overlapping.
  std::vector<Block> Merge(const std::function<bool(Spot)>& chosen) const;
  std::vector<Block> Doorways() const;

 private:
  bool IsOpen(Spot spot) const { return CellAt(spot) && !IsWall(spot) && !IsDoorway(spot); }
  void Check(const Room::Cell& cell) const;
  /// What the legend and the kit say of a spot of the grid; a room's mesh asks many times over.
  struct Place {
    const Room::Cell* cell = nullptr;
    const Room::Floor* floor = nullptr;
  };

  const Place& PlaceAt(Spot spot) const;

  std::shared_ptr<const Room> room;
  std::vector<Spot> spots;
  /// Row by row from the south.
  std::vector<Place> places;
  int columns = 0;
};

}  // namespace engine
