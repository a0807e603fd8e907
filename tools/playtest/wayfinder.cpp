#include "wayfinder.h"

#include "engine/navigation/nav_world.h"

namespace playtest {
namespace {

using namespace engine;

/// How far the route is looked along for a corner that is not yet reached.
constexpr int kCornersAhead = 4;
/// A hero farther than this from where the kept route stands was moved by something else, as a blow or a teleporter.
constexpr float kOffTheWay = 1;

}  // namespace

void Wayfinder::Forget() { route.reset(); }

Vec3 Wayfinder::NextCorner(Vec3 from, Vec3 goal) {
  const std::shared_ptr<const NavMesh> mesh = NavWorld::Instance().Mesh();
  if (!mesh) return goal;
  if (route && route->Mesh() != mesh) route.reset();
  if (route) {
    route->WalkTo(from);
    if (glm::length(Flat(route->Position() - from)) > kOffTheWay) route.reset();
  }
  if (!route) route = NavRoute::Begin(mesh, from);
  if (!route) return goal;
  route->SetGoal(goal);
  Vec3 corner = route->NextCorner();
  for (int i = 0; i < kCornersAhead && glm::length(Flat(corner - from)) < arrived; ++i) {
    route->WalkTo(corner);
    corner = route->NextCorner();
  }
  return corner;
}

}  // namespace playtest
