#pragma once

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace engine {
class SceneObject;
}

namespace foundation {

namespace MathUtility {

inline bool Approximately(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }

/// Not clamped.
constexpr float Remap(float value, float low1, float high1, float low2, float high2) {
  return (value - low1) * (high2 - low2) / (high1 - low1) + low2;
}

/// The edges count as inside.
bool CheckPointInTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);
/// The level direction that lies `angle` degrees to the right of where the object faces.
Vec3 DirFromAngle(float angle, const SceneObject& object);

}  // namespace MathUtility

namespace BezierCurvy {

/// The cubic curve from `start` to `end`, at `f` in 0..1. Mind the order: the handles enclose the two ends.
Vec3 Bezier(Vec3 startHandle, Vec3 start, Vec3 end, Vec3 endHandle, float f);

}  // namespace BezierCurvy

}  // namespace foundation
