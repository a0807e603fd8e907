#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

class Sprite;
class Texture;

/// The part of a texture that a renderer shows.
struct Picture {
  /// Without a sprite, a white dot that is opaque in the middle and clear at the rim.
  static Picture Of(const std::shared_ptr<Sprite>& sprite);

  /// The point runs from (0, 0) at the lower left to (1, 1) at the upper right.
  Vec2 UvAt(Vec2 point) const { return uv.Min() + Vec2(point.x, 1 - point.y) * uv.Size(); }

  std::shared_ptr<const Texture> texture;
  Rect uv{0, 0, 1, 1};
};

}  // namespace engine
