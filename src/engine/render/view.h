#pragma once

#include <array>
#include <bit>

#include "engine/core/math.h"

namespace engine {

/// The six planes that bound what a view sees, worked out once for the many things that one picture tests.
class Frustum {
 public:
  /// Some of the planes, a bit for each.
  using Sides = uint8_t;

  explicit Frustum(const Mat4& worldToClip);

  /// Errs on the side of yes.
  bool Sees(const Bounds& bounds) const;
  /// The same, asking only the planes given: for what lies within a box that reaches beyond no other (`Crossed`).
  /// Inline, as it is asked for each of many pieces.
  bool Sees(const Bounds& bounds, Sides sides) const {
    for (; sides != 0; sides &= sides - 1) {
      if (Depth(std::countr_zero(sides), bounds, 1) < 0) return false;
    }
    return true;
  }
  /// The planes that the box reaches beyond; none when it lies wholly inside.
  Sides Crossed(const Bounds& bounds) const;

 private:
  /// Six planes and two that let everything through, so that the test runs four planes at a time.
  static constexpr int kPlanes = 8;
  using Column = std::array<float, kPlanes>;

  /// How far inside the plane the box lies: at its deepest point with `reachSign` 1, at its shallowest with -1.
  float Depth(int index, const Bounds& bounds, float reachSign) const {
    const Vec3 center = bounds.center, extents = bounds.extents;
    const float distance = x[index] * center.x + y[index] * center.y + z[index] * center.z + w[index];
    const float reach = reachX[index] * extents.x + reachY[index] * extents.y + reachZ[index] * extents.z;
    return distance + reachSign * reach;
  }

  /// Inside where x, y, z and w dotted with (x, y, z, 1) is not negative. `reach` is the size of each normal's parts,
  /// which a box's half size is dotted with.
  Column x{}, y{}, z{}, w{}, reachX{}, reachY{}, reachZ{};
};

/// Where a picture is seen from.
struct View {
  /// World units are pixels from the lower left corner of the screen.
  static View Overlay(Vec2 screenSize);

  /// Errs on the side of yes.
  bool Sees(const Bounds& bounds) const;
  /// How far the point lies ahead of the eye.
  float Depth(Vec3 point) const { return glm::dot(point - position, Forward()); }
  Vec3 Right() const { return rotation * kRight; }
  Vec3 Up() const { return rotation * kUp; }
  Vec3 Forward() const { return rotation * kForward; }
  /// The ray through a point of the picture, whose corners are (0, 0) and (1, 1). It starts on the near plane.
  Ray RayThrough(Vec2 viewportPoint) const;

  Vec3 position{};
  Quat rotation = kNoRotation;
  Mat4 worldToClip{1};
};

}  // namespace engine
