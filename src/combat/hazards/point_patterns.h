#pragma once

#include <vector>

#include "engine/core/math.h"
#include "foundation/namespaces.h"

/// The patterns in which bosses and hazards place things about themselves.
namespace combat::BossPointTest {

/// `count` level directions, and never none, at random but at least `minAngle` apart where the circle has room.
std::vector<Vec3> CalculateDirection(int count, Vec3 forward, float minAngle);

/// The centre, then rings of four points `length` apart, on the axes and on the diagonals in turn.
std::vector<Vec3> CalculateRectanglePoints(float length, int loopCount);

}  // namespace combat::BossPointTest
