#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>

namespace engine {

View View::Overlay(Vec2 screenSize) {
  constexpr float kDepth = 10000;
  return {.worldToClip = glm::orthoLH_NO(0.0f, screenSize.x, 0.0f, screenSize.y, -kDepth, kDepth)};
}

bool View::Sees(const Bounds& bounds) const {
  const Vec4 w = glm::row(worldToClip, 3);
  for (int axis = 0; axis < 3; ++axis) {
    const Vec4 row = glm::row(worldToClip, axis);
    for (const Vec4 plane : {w + row, w - row}) {
      const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.extents);
      if (glm::dot(plane, Vec4(bounds.center, 1)) + reach < 0) return false;
    }
  }
  return true;
}

Ray View::RayThrough(Vec2 viewportPoint) const {
  const Mat4 clipToWorld = glm::inverse(worldToClip);
  const auto at = [&](float clipDepth) {
    const Vec4 point = clipToWorld * Vec4(viewportPoint * 2.0f - 1.0f, clipDepth, 1);
    return Vec3(point) / point.w;
  };
  return {at(-1), Normalized(at(0.9f) - at(-1))};
}

}  // namespace engine
