/*
 * Passes each question on to the mesh that `NavWorld` has at that moment, and answers nothing or
 * false without one.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_world.h"

namespace engine::Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
  const auto mesh = NavWorld::Instance().Mesh();
  return mesh ? mesh->NearestPoint(point, maxDistance) : std::nullopt;
}

bool HasPath(Vec3 from, Vec3 to) {
  const auto mesh = NavWorld::Instance().Mesh();
  return mesh && mesh->HasPath(from, to);
}

}  // namespace engine::Navigation
