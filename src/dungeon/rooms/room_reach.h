#pragma once

#include <optional>

#include "engine/core/math.h"
#include "foundation/namespaces.h"

// Where something that appears in a room during its fight may be put. Whatever the hero must beat to open the doors has
// to stand where he can get at it: the mesh goes on in the corridors behind the walls and the shut doors.
namespace dungeon {

/// No wall, prop or shut door stands on the straight line between the two places.
bool InReach(Vec3 from, Vec3 to);
/// The place on the mesh nearest `wanted`, within `reach`, that is in reach of `from`; else the place on the mesh
/// under `from` itself. None when `from` is off the mesh too.
std::optional<Vec3> PlaceInReach(Vec3 from, Vec3 wanted, float reach);

}  // namespace dungeon
