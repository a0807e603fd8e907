#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {

/// Finds room for rectangles on a square page, in rows of about their height.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : side(side) {}

  /// The corner of the room given to the rectangle, or nothing when the page is too full.
  std::optional<glm::ivec2> Add(int width, int height);
  int UsedHeight() const { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; }

 private:
  struct Shelf {
    int y = 0, height = 0, usedWidth = 0;
  };

  int side = 0;
  std::vector<Shelf> shelves;
};

}  // namespace engine
