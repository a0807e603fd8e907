#pragma once

#include <optional>

#include "engine/core/math.h"

/// Questions about the mesh that was baked last. It has one area, "Walkable". Before a bake nothing is found.
namespace engine::Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
/// Whether an agent could walk all the way.
bool HasPath(Vec3 from, Vec3 to);

}  // namespace engine::Navigation
