#pragma once

#include "engine/core/math.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The shares of the spare room that lie to the left of what is aligned, and above it.
inline Vec2 LeadingShare(Alignment alignment) {
  int number = static_cast<int>(alignment);
  return Vec2(number % 3, number / 3) * 0.5f;
}

}  // namespace engine
