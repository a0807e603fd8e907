/*
 * Turns a view's matrix into planes for culling boxes and into rays for picking points. Frustum
 * reads its planes from the matrix rows once, and its tests then need only the sign of Depth.
 * View::Sees builds a Frustum for each call, so many tests are cheaper on one that is kept.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>

namespace engine {

View View::Overlay(Vec2 screenSize) {
  constexpr float kDepth = 10000;
  return {.worldToClip = glm::orthoLH_NO(0.0f, screenSize.x, 0.0f, screenSize.y, -kDepth, kDepth)};
}

Frustum::Frustum(const Mat4& worldToClip) {
  // The two spare planes keep a zero normal and w of 1, so their depth is 1 for any finite box.
  w.fill(1);
  const Vec4 last = glm::row(worldToClip, 3);
  for (int axis = 0; axis < 3; ++axis) {
    const Vec4 row = glm::row(worldToClip, axis);
    for (const int side : {0, 1}) {
      // A point is inside when its clip coordinate lies between -w and w, which gives two planes
      // an axis.
      const Vec4 plane = side == 0 ? last + row : last - row;
      const int index = 2 * axis + side;
      x[index] = plane.x, y[index] = plane.y, z[index] = plane.z, w[index] = plane.w;
      reachX[index] = std::abs(plane.x), reachY[index] = std::abs(plane.y), reachZ[index] = std::abs(plane.z);
    }
  }
}

bool Frustum::Sees(const Bounds& bounds) const {
  bool outside = false;
  for (int index = 0; index < kPlanes; ++index) outside |= Depth(index, bounds, 1) < 0;
  return !outside;
}

Frustum::Sides Frustum::Crossed(const Bounds& bounds) const {
  // A sum of distinct bits rather than their union, which the compiler works out four planes at a time.
  uint32_t crossed = 0;
  // A box that reaches beyond planes 0 and 3 gives 1 + 8 = 9.
  for (int index = 0; index < kPlanes; ++index) crossed += uint32_t{Depth(index, bounds, -1) < 0} << index;
  return static_cast<Sides>(crossed);
}

bool View::Sees(const Bounds& bounds) const { return Frustum(worldToClip).Sees(bounds); }

Ray View::RayThrough(Vec2 viewportPoint) const {
  const Mat4 clipToWorld = glm::inverse(worldToClip);
  const auto at = [&](float clipDepth) {
    const Vec4 point = clipToWorld * Vec4(viewportPoint * 2.0f - 1.0f, clipDepth, 1);
    return Vec3(point) / point.w;
  };
  return {at(-1), Normalized(at(0.9f) - at(-1))};
}

}  // namespace engine
