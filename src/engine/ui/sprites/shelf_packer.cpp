/*
 * Puts each rectangle at the end of the lowest shelf that takes it, or on a new shelf after the
 * last.
 */
#include "engine/ui/sprites/shelf_packer.h"

namespace engine {

std::optional<glm::ivec2> ShelfPacker::Add(int width, int height) {
  if (width > side) return {};
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    bool fits = shelf.height >= height && shelf.usedWidth + width <= side;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  // A rectangle 20 high accepts a shelf of up to 30. A taller one is used only when the page has
  // no height left for a new shelf.
  bool wasteful = !best || best->height > height * 3 / 2;
  if (wasteful && UsedHeight() + height <= side) best = &shelves.emplace_back(Shelf{UsedHeight(), height});
  if (!best) return {};
  best->usedWidth += width;
  return glm::ivec2{best->usedWidth - width, best->y};
}

}  // namespace engine
