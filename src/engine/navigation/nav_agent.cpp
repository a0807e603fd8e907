/*
 * Moves an agent along a NavRoute over the current mesh and writes the result to its object. Each
 * Advance first makes sure the route belongs to the current mesh, takes in moves made by others,
 * then walks or crosses a link, and last places the object. Obstacles only register themselves
 * and, if they carve, ask for a new bake.
 */
#include "engine/navigation/nav_agent.h"

#include <limits>

#include "engine/navigation/nav_world.h"

namespace engine {
namespace {

constexpr float kArrivalTolerance = 0.01f;
/// A body may stand nearer to a wall than the mesh reaches. Any farther off, and it has been put somewhere else.
constexpr float kOffMeshTolerance = 0.75f;

}  // namespace

REGISTER_TYPE(NavAgent, Component);
REGISTER_TYPE(NavObstacle, Component);

void NavAgent::Describe(Type<NavAgent>& type) {
  type.Fields<&NavAgent::radius, &NavAgent::speed, &NavAgent::acceleration, &NavAgent::turnSpeed,
              &NavAgent::stoppingDistance, &NavAgent::autoBraking, &NavAgent::movesObject, &NavAgent::turnsObject,
              &NavAgent::crossesLinks>();
}

void NavAgent::OnEnable() {
  NavWorld::Instance().Add(*this);
  Attach();
}

void NavAgent::OnDisable() {
  NavWorld::Instance().Remove(*this);
  route.reset();
  destination.reset();
  link.reset();
  velocity = {};
}

// Starts a new route when the mesh has been replaced, and hands it the remembered destination. The
// velocity survives, so a bake does not stop a walking agent; a link half crossed is given up.
void NavAgent::Attach() {
  const auto mesh = NavWorld::Instance().Mesh();
  if (route && route->Mesh() == mesh) return;
  link.reset();
  route = mesh ? NavRoute::Begin(mesh, Self().Position()) : nullptr;
  position = route ? route->Position() : Self().Position();
  if (!route) velocity = {};
  if (route && destination) route->SetGoal(*destination);
}

void NavAgent::SetDestination(Vec3 value) {
  if (!IsActiveAndEnabled()) return;
  Attach();
  // Kept even without a route, so that Attach can set the goal once there is a mesh.
  destination = value;
  if (route) route->SetGoal(value);
}

void NavAgent::ResetPath() {
  destination.reset();
  if (route) route->ClearGoal();
}

float NavAgent::RemainingDistance() const {
  if (!route || !route->HasGoal()) return std::numeric_limits<float>::infinity();
  // Walking copies the route's position into `position`; the first term matters while CrossLink
  // moves `position` alone.
  return glm::distance(position, route->Position()) + route->RemainingDistance();
}

void NavAgent::SetSimulatedPosition(Vec3 value) {
  if (!route || link) return;
  route->WalkTo(value);
  // WalkTo may have been stopped at an edge. Ending 0.5 away is accepted as standing by a wall, 2
  // away makes the route jump.
  if (glm::distance(Flat(value), route->Position()) > kOffMeshTolerance) route->JumpTo(value);
  position = route->Position();
}

void NavAgent::CompleteLink() {
  if (link) position = route->Position();
  link.reset();
}

void NavAgent::Advance(float seconds) {
  Attach();
  // Also keeps WantedVelocity from dividing by zero in a frame without game time.
  if (!route || seconds <= 0) return;
  if (movesObject && !Approximately(Flat(Self().Position()), Flat(position))) SetSimulatedPosition(Self().Position());
  if (!link) link = route->EnterLink(radius);
  link ? CrossLink(seconds) : Walk(seconds);
  PlaceObject(seconds);
}

void NavAgent::Walk(float seconds) {
  Vec3 wanted = WantedVelocity(seconds);
  if (wanted != Vec3{}) {
    const std::vector<NavDisc> neighbours = NavWorld::Instance().NeighboursOf(*this);
    if (!neighbours.empty()) wanted = route->Avoid(Disc(), wanted, neighbours);
  }
  velocity = MoveTowards(velocity, wanted, acceleration * seconds);
  if (velocity == Vec3{}) return;
  route->WalkTo(position + velocity * seconds);
  position = route->Position();
}

void NavAgent::CrossLink(float seconds) {
  velocity = crossesLinks ? Normalized(link->end - position) * speed : Vec3{};
  // The agent then stands still, and `link` stays set until CompleteLink is called.
  if (!crossesLinks) return;
  position = MoveTowards(position, link->end, speed * seconds);
  if (Approximately(position, link->end)) CompleteLink();
}

Vec3 NavAgent::WantedVelocity(float seconds) const {
  const float remaining = route->RemainingDistance();
  if (remaining <= std::max(stoppingDistance, kArrivalTolerance)) return {};
  // Keeps a step from passing the goal: with 0.05 left and a frame of 0.02 s, the pace is at most
  // 2.5.
  float pace = std::min(speed, remaining / seconds);
  if (autoBraking) {
    const float changePerFrame = acceleration * seconds;
    // The speed from which the agent can still stop in the distance left, less half a frame's
    // change. With acceleration 8, 1 unit left, no stopping distance and 0.02 s, this is 4 - 0.08
    // = 3.92. The return above keeps the root's argument from being negative.
    const float brakingPace = std::sqrt(2 * acceleration * (remaining - stoppingDistance)) - changePerFrame / 2;
    // The lower bound, 0.16 in that example, keeps the agent creeping on when the braking pace
    // nears zero.
    pace = std::min(pace, std::max(brakingPace, changePerFrame));
  }
  return Normalized(Flat(route->NextCorner() - position)) * pace;
}

void NavAgent::PlaceObject(float seconds) {
  if (movesObject) Self().SetPosition(position);
  // A zero velocity has no direction to look in, so the object keeps its rotation.
  if (turnsObject && !IsZero(velocity)) {
    Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(velocity), turnSpeed * seconds));
  }
}

void NavObstacle::Describe(Type<NavObstacle>& type) { type.Fields<&NavObstacle::radius, &NavObstacle::carve>(); }

void NavObstacle::OnEnable() {
  NavWorld::Instance().Add(*this);
  if (carve) NavWorld::Instance().BakeAgain();
}

void NavObstacle::OnDisable() {
  // Leaves the world before the bake is asked for, so that the obstacle is no longer listed there.
  NavWorld::Instance().Remove(*this);
  if (carve) NavWorld::Instance().BakeAgain();
}

}  // namespace engine
