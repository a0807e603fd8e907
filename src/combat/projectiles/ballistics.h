#pragma once

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace engine {
class SceneObject;
}

namespace combat {

/// The velocity at which a throw `angle` degrees upward lands on `target`. A higher target counts as level.
Vec3 LaunchVelocity(Vec3 start, Vec3 target, float fallAcceleration, float angle);
/// One frame of a throw: the fall bends `velocity`, and the shot moves along it, facing the way it goes.
void FlyAlongArc(SceneObject& shot, Vec3& velocity, Vec3 acceleration, float delta);

}  // namespace combat
