#include "foundation/values/bezier_curvy.h"

#include "engine/scene/scene_object.h"

namespace foundation {

REGISTER_TYPE(BezierCurvy, Component);

void BezierCurvy::Describe(Type<BezierCurvy>& type) {
  using T = BezierCurvy;
  type.Fields<&T::source, &T::target, &T::handleIn, &T::handleOut, &T::handleInScale>();
}

Vec3 BezierCurvy::Bezier(Vec3 startHandle, Vec3 start, Vec3 end, Vec3 endHandle, float f) {
  // In double precision, so a long flight lands exactly on its target.
  const double t = f, rest = 1 - t;
  const glm::dvec3 point = rest * rest * rest * glm::dvec3(start) + 3 * rest * rest * t * glm::dvec3(startHandle) +
                           3 * rest * t * t * glm::dvec3(endHandle) + t * t * t * glm::dvec3(end);
  return Vec3(point);
}

}  // namespace foundation
