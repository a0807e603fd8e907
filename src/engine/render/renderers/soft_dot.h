#pragma once

#include "engine/ui/sprites/sprite.h"

namespace engine {

/// White, opaque in the middle and clear at the rim: the picture of shadows, and of effects that are given none.
const Sprite& SoftDot();

}  // namespace engine
