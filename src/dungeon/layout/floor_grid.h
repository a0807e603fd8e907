#pragma once

#include <memory>
#include <unordered_map>

#include "foundation/values/grid.h"

namespace dungeon {

/// One cell that way; `None` counts as west.
constexpr Point UnitVector(Direction direction) {
  switch (direction) {
    case Direction::North:
      return Point::North;
    case Direction::East:
      return Point::East;
    case Direction::South:
      return Point::South;
    default:
      return Point::West;
  }
}

/// `None` stays as it is.
constexpr Direction ReverseDirection(Direction direction) {
  return direction == Direction::None ? direction : static_cast<Direction>((static_cast<int>(direction) + 2) % 4);
}

/// What can stand on the cells of a floor: a room or a corridor.
class ICell {
 public:
  virtual ~ICell() = default;
  virtual int XPos() const = 0;
  virtual int YPos() const = 0;
};

/// The cells of a floor. Only the taken ones are stored, as a floor covers little of its grid.
class FloorGrid {
 public:
  explicit FloorGrid(IntSize size = {}) : size(size) {}

  bool ValidPoint(int x, int y) const { return x >= 0 && x < size.width && y >= 0 && y < size.height; }
  /// Null for a free cell.
  std::shared_ptr<const ICell> GetPoint(int x, int y) const;
  void SetPoint(int x, int y, const std::shared_ptr<const ICell>& occupant) { cells[y * size.width + x] = occupant; }

  // Each takes two opposite corners of a rectangle, in any order.
  /// Leaves out the cells that lie outside the grid.
  void Fill(Point from, Point to, const std::shared_ptr<const ICell>& occupant);
  /// Whether all the cells lie inside the grid and are free.
  bool IsFree(Point from, Point to) const;

 private:
  IntSize size;
  std::unordered_map<int, std::shared_ptr<const ICell>> cells;
};

}  // namespace dungeon
