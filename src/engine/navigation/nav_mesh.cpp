/*
 * Finds places and polygon paths on the baked mesh through Detour's query. Both public questions
 * start at `Nearest`, which keeps recent answers, and `HasPath` hands two such places to
 * `FindPath`. The constructor has to bake before it binds the query to the mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/detour_mesh.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 4096;

}  // namespace

// The answers form a ring in which a new one replaces the oldest. Misses are kept too.
std::optional<DetourMesh::Place> DetourMesh::Nearest(Vec3 point, float maxDistance) const {
  for (const Answer& answer : answers) {
    if (SameBits(Vec4(answer.point, answer.maxDistance), Vec4(point, maxDistance))) return answer.place;
  }
  Answer& answer = answers[nextAnswer];
  nextAnswer = (nextAnswer + 1) % kRememberedAnswers;
  answer = {point, maxDistance, Search(point, maxDistance)};
  return answer.place;
}

std::optional<DetourMesh::Place> DetourMesh::Search(Vec3 point, float maxDistance) const {
  const Vec3 reach(maxDistance);
  Place place;
  query.findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);
  // The search covers a box, whose corners lie too far out: with 1 m, a place 0.9 m off along both
  // x and z is 1.27 m away and refused.
  if (!place.polygon || glm::distance(point, place.point) > maxDistance) return std::nullopt;
  return place;
}

std::vector<dtPolyRef> DetourMesh::FindPath(const Place& start, const Place& goal) const {
  dtPolyRef path[kMaxPathPolygons];
  int count = 0;
  // One less than the array holds, since a corridor of `kMaxPathPolygons` takes only shorter
  // paths.
  query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &filter, path, &count,
                 kMaxPathPolygons - 1);
  return {path, path + count};
}

NavMesh::NavMesh(std::span<const Volume> solids, std::span<const OffMeshLink> links, float agentRadius,
                 float agentHeight, const NavMesh* previous)
    : detour(std::make_unique<DetourMesh>()) {
  detour->Bake(solids, links, agentRadius, agentHeight, previous ? previous->detour.get() : nullptr);
  detour->query.init(&detour->mesh, kMaxSearchNodes);
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) const {
  const auto place = detour->Nearest(point, maxDistance);
  return place ? std::optional(place->point) : std::nullopt;
}

bool NavMesh::HasPath(Vec3 from, Vec3 to) const {
  const auto start = detour->Nearest(from, DetourMesh::kSnapDistance);
  const auto goal = detour->Nearest(to, DetourMesh::kSnapDistance);
  if (!start || !goal) return false;
  const std::vector<dtPolyRef> path = detour->FindPath(*start, *goal);
  // A search that cannot reach the goal still returns the way to the polygon nearest to it, so the
  // last polygon decides.
  return !path.empty() && path.back() == goal->polygon;
}

}  // namespace engine
