#pragma once

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace combat {

/// The velocity at which a throw `angle` degrees upward lands on `target`. A higher target counts as level.
Vec3 LaunchVelocity(Vec3 start, Vec3 target, float fallAcceleration, float angle);

}  // namespace combat
