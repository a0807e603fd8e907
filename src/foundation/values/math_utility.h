#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace engine {
class SceneObject;
}

namespace foundation {

namespace Utility {

/// Exchanges the two values, through the type's own swap where it has one.
template <class T>
constexpr void Swap(T& a, T& b) noexcept(std::is_nothrow_swappable_v<T>) {
  using std::swap;
  swap(a, b);
}

}  // namespace Utility

namespace MathUtility {

using Utility::Swap;

inline bool Approximately(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }

/// Not clamped.
constexpr float Remap(float value, float low1, float high1, float low2, float high2) {
  return (value - low1) * (high2 - low2) / (high1 - low1) + low2;
}

/// `value` within [min, max]; `min` is tested first, so it wins when the bounds cross.
constexpr int64_t ClampLong(int64_t value, int64_t min, int64_t max) {
  if (value < min) return min;
  return value > max ? max : value;
}

/// The edges count as inside.
bool CheckPointInTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);
/// The level direction that lies `angle` degrees to the right of where the object faces.
Vec3 DirFromAngle(float angle, const SceneObject& object);

}  // namespace MathUtility

}  // namespace foundation
