/*
 * Keeps a Detour corridor, the chain of polygons from the walker to its goal, together with the
 * corners at which the way through it bends. `SetGoal` and `JumpTo` search for a new chain through
 * `Plan` where they must, while `WalkTo` only shifts its near end. `NextCorner`,
 * `RemainingDistance` and `EnterLink` read the stored corners, so whatever alters the corridor
 * under a goal has to finish with `FindCorners` or `ClearGoal`.
 */
#include "engine/navigation/nav_route.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourLocalBoundary.h>
#include <recastnavigation/DetourObstacleAvoidance.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/navigation/detour_mesh.h"

namespace engine {
namespace {

constexpr int kMaxCorners = 32;
constexpr int kMaxAvoidedDiscs = 8;
constexpr int kMaxAvoidedWalls = 8;
constexpr float kWallRange = 2;
/// A goal that has drifted less than this drags the end of the path along instead of causing a new search.
constexpr float kReplanDistance = 1;
constexpr float kSamePlace = 0.01f;
/// A goal far from the mesh still gives a direction to walk in.
constexpr float kGoalSearchDistance = 20;
constexpr dtObstacleAvoidanceParams kAvoidance{.velBias = 0.4f,
                                               .weightDesVel = 2,
                                               .weightCurVel = 0.75f,
                                               .weightSide = 0.75f,
                                               .weightToi = 2.5f,
                                               .horizTime = 1,
                                               .adaptiveDivs = 7,
                                               .adaptiveRings = 2,
                                               .adaptiveDepth = 3};

}  // namespace

struct NavRoute::State {
  dtPathCorridor corridor;
  dtLocalBoundary walls;
  dtObstacleAvoidanceQuery avoidance;
  std::optional<DetourMesh::Place> goal;
  // The goal of the last full search. Drift is measured from here and not from the previous goal,
  // so that small steps add up: a goal that moves 0.4 m at a time is dragged at 0.4 and 0.8 m and
  // searched for again at 1.2 m.
  Vec3 plannedGoal{};
  Vec3 corners[kMaxCorners]{};
  unsigned char cornerFlags[kMaxCorners]{};
  dtPolyRef cornerPolygons[kMaxCorners]{};
  // Entries of the three arrays from this index on are stale.
  int cornerCount = 0;
};

NavRoute::NavRoute(std::shared_ptr<const NavMesh> mesh) : mesh(std::move(mesh)), state(std::make_unique<State>()) {
  state->corridor.init(DetourMesh::kMaxPathPolygons);
  state->avoidance.init(kMaxAvoidedDiscs, kMaxAvoidedWalls);
}

NavRoute::~NavRoute() = default;

std::unique_ptr<NavRoute> NavRoute::Begin(std::shared_ptr<const NavMesh> mesh, Vec3 position) {
  // The constructor is private, which rules out `std::make_unique`.
  std::unique_ptr<NavRoute> route(new NavRoute(std::move(mesh)));
  return route->JumpTo(position) ? std::move(route) : nullptr;
}

Vec3 NavRoute::Position() const { return glm::make_vec3(state->corridor.getPos()); }

void NavRoute::WalkTo(Vec3 position) {
  state->corridor.movePosition(&position.x, &mesh->detour->query, &mesh->detour->filter);
  FindCorners();
}

bool NavRoute::JumpTo(Vec3 position) {
  const auto place = mesh->detour->Nearest(Flat(position), DetourMesh::kSnapDistance);
  if (!place) return false;
  // The reset leaves a corridor of a single polygon that ends where the walker stands, so a goal
  // that was set needs a new search.
  state->corridor.reset(place->polygon, &place->point.x);
  if (state->goal) Plan();
  return true;
}

void NavRoute::SetGoal(Vec3 goal) {
  DetourMesh& detour = *mesh->detour;
  auto place = detour.Nearest(Flat(goal), DetourMesh::kSnapDistance);
  // The second, wider search runs only for goals off the mesh; if it fails as well, the old goal
  // is dropped too.
  if (!place) place = detour.Nearest(Flat(goal), kGoalSearchDistance);
  if (!place) return ClearGoal();

  const auto previous = std::exchange(state->goal, place);
  // Compares the places on the mesh, so a goal that is set again every frame, or moves only off
  // the mesh, costs no search.
  if (previous && previous->point == place->point) return;
  if (previous && glm::distance(place->point, state->plannedGoal) < kReplanDistance) {
    state->corridor.moveTargetPosition(&place->point.x, &detour.query, &detour.filter);
    // The dragged end slides along the mesh and can get stuck at a wall. Only if it arrived does
    // the old corridor still lead to the goal; otherwise a full search follows.
    if (dtVdist2D(state->corridor.getTarget(), &place->point.x) < kSamePlace) return FindCorners();
  }
  Plan();
}

void NavRoute::ClearGoal() {
  state->goal.reset();
  state->cornerCount = 0;
}

bool NavRoute::HasGoal() const { return state->goal.has_value(); }

void NavRoute::Plan() {
  const DetourMesh& detour = *mesh->detour;
  const std::vector<dtPolyRef> path = detour.FindPath({state->corridor.getFirstPoly(), Position()}, *state->goal);
  if (path.empty()) return ClearGoal();
  Vec3 end = state->plannedGoal = state->goal->point;
  // On a partial path the last polygon does not hold the goal, so the corridor ends at that
  // polygon's point closest to it. On a full path this is the goal itself.
  detour.query.closestPointOnPoly(path.back(), &state->plannedGoal.x, &end.x, nullptr);
  state->corridor.setCorridor(&end.x, path.data(), path.size());
  FindCorners();
}

void NavRoute::FindCorners() {
  if (!state->goal) return;
  DetourMesh& detour = *mesh->detour;
  const auto find = [&] {
    state->cornerCount = state->corridor.findCorners(&state->corners[0].x, state->cornerFlags, state->cornerPolygons,
                                                     kMaxCorners, &detour.query, &detour.filter);
  };
  find();
  // With no corner, or just one, the way is already straight.
  if (state->cornerCount < 2) return;
  // The search goes from polygon to polygon, and so may bend in the middle of an open room.
  for (const Vec3 shortcut : {state->corners[1], state->corners[state->cornerCount - 1]}) {
    // Casts a ray to the corner and, if it gets there, replaces the start of the corridor with the
    // polygons that it crossed. That can make the stored corners wrong, hence the second `find`.
    state->corridor.optimizePathVisibility(&shortcut.x, glm::distance(Position(), shortcut), &detour.query,
                                           &detour.filter);
  }
  find();
}

// Without corners this is the walker's own position, so the direction to it is zero.
Vec3 NavRoute::NextCorner() const { return state->cornerCount > 0 ? state->corners[0] : Position(); }

float NavRoute::RemainingDistance() const {
  if (!state->goal) return 0;
  float distance = 0;
  Vec3 from = Position();
  for (const Vec3 corner : std::span(state->corners, state->cornerCount)) {
    distance += glm::distance(std::exchange(from, corner), corner);
  }
  // The corners stop short at a link.
  return distance + dtVdist2D(&from.x, state->corridor.getTarget());
}

std::optional<OffMeshLink> NavRoute::EnterLink(float reach) {
  const bool leadsToLink = state->cornerCount > 0 && (state->cornerFlags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION);
  if (!leadsToLink || glm::distance(Position(), NextCorner()) > reach) return std::nullopt;
  OffMeshLink link;
  dtPolyRef polygons[2];
  // Drops the corridor up to and including the link and puts its position at the far end at once,
  // so `Position` is already across while the agent has yet to cross. The ends come out in the
  // direction of travel.
  if (!state->corridor.moveOverOffmeshConnection(state->cornerPolygons[0], polygons, &link.start.x, &link.end.x,
                                                 &mesh->detour->query)) {
    return std::nullopt;
  }
  FindCorners();
  return link;
}

Vec3 NavRoute::Avoid(const NavDisc& self, Vec3 wantedVelocity, std::span<const NavDisc> others) {
  dtObstacleAvoidanceQuery& avoidance = state->avoidance;
  avoidance.reset();
  for (const NavDisc& other : others) {
    // The current velocity also stands in for the one that the other wants, which is not known
    // here.
    avoidance.addCircle(&other.position.x, other.radius, &other.velocity.x, &other.velocity.x);
  }
  state->walls.update(state->corridor.getFirstPoly(), &self.position.x, kWallRange, &mesh->detour->query,
                      &mesh->detour->filter);
  for (int i = 0; i < state->walls.getSegmentCount(); ++i) {
    const float* wall = state->walls.getSegment(i);
    // A segment is six floats, one end after the other. Walls that the walker sees from behind are
    // skipped, as they do not bound the floor it stands on.
    if (dtTriArea2D(&self.position.x, wall, wall + 3) >= 0) avoidance.addSegment(wall, wall + 3);
  }
  Vec3 velocity{};
  // The length of the wanted velocity is the top speed of the samples, so avoiding does not make
  // the walker faster than it wanted to be.
  avoidance.sampleVelocityAdaptive(&self.position.x, self.radius, glm::length(wantedVelocity), &self.velocity.x,
                                   &wantedVelocity.x, &velocity.x, &kAvoidance);
  return velocity;
}

}  // namespace engine
