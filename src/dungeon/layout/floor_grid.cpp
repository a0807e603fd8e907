/*
 * Stores the taken cells of a floor under one number per cell, and fills or tests whole rectangles
 * through a shared walk that includes both corners.
 */
#include "dungeon/layout/floor_grid.h"

#include <algorithm>

namespace dungeon {
namespace {

bool AllCells(Point from, Point to, const auto& passes) {
  for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) {
    for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) {
      if (!passes(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<const ICell> FloorGrid::GetPoint(int x, int y) const {
  const auto found = cells.find(y * size.width + x);
  return found == cells.end() ? nullptr : found->second;
}

void FloorGrid::Fill(Point from, Point to, const std::shared_ptr<const ICell>& occupant) {
  AllCells(from, to, [&](int x, int y) {
    if (ValidPoint(x, y)) SetPoint(x, y, occupant);
    return true;
  });
}

bool FloorGrid::IsFree(Point from, Point to) const {
  // The bounds come first because keys wrap: at a width of 128, (128, 0) and (0, 1) both have key
  // 128.
  return AllCells(from, to, [this](int x, int y) { return ValidPoint(x, y) && !GetPoint(x, y); });
}

}  // namespace dungeon
