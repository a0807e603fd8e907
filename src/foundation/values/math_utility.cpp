/*
 * Tests a point against a triangle, and turns an angle relative to an object into a direction.
 */
#include "foundation/values/math_utility.h"

#include "engine/scene/scene_object.h"

namespace foundation {

bool MathUtility::CheckPointInTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
  using glm::dot;
  const Vec3 toC = c - a, toB = b - a, toPoint = point - a;
  // Zero when the corners lie on one line; such a triangle contains no point.
  const float area = dot(toC, toC) * dot(toB, toB) - dot(toC, toB) * dot(toC, toB);
  // This and `alongB` are barycentric weights still multiplied by `area`, so the test below needs
  // no division. A point off the plane is judged by its projection onto it.
  const float alongC = dot(toB, toB) * dot(toC, toPoint) - dot(toC, toB) * dot(toB, toPoint);
  const float alongB = dot(toC, toC) * dot(toB, toPoint) - dot(toC, toB) * dot(toC, toPoint);
  return area > 0 && alongC >= 0 && alongB >= 0 && alongC + alongB <= area;
}

Vec3 MathUtility::DirFromAngle(float angle, const SceneObject& object) {
  return Yaw(angle + object.EulerAngles().y) * kForward;
}

}  // namespace foundation
