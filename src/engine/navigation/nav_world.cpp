/*
 * Holds the surface that was baked last and the lists of agents and obstacles, and drives them all
 * once a frame. The surface steps before the agents, so that they walk on a mesh in the same frame
 * that it takes over.
 */
#include "engine/navigation/nav_world.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"

namespace engine {
namespace {

// Measured between rims, not centres: two discs of radius 0.5 whose centres are 3.4 m apart have a
// gap of 2.4 m and count.
constexpr float kNeighbourGap = 2.5f;
constexpr size_t kMaxNeighbours = 6;

}  // namespace

std::shared_ptr<const NavMesh> NavWorld::Mesh() const { return surface ? surface->Mesh() : nullptr; }
void NavWorld::SetSurface(NavSurface& value) { surface = value; }

void NavWorld::Add(NavAgent& agent) { agents.push_back(agent); }
void NavWorld::Remove(NavAgent& agent) { std::erase(agents, &agent); }
void NavWorld::Add(NavObstacle& obstacle) { obstacles.push_back(obstacle); }
void NavWorld::Remove(NavObstacle& obstacle) { std::erase(obstacles, &obstacle); }

void NavWorld::Step() {
  // Only a surface that has baked once bakes again: before that, its first bake is still to come.
  const bool obstaclesChanged = std::exchange(bakePending, false);
  if (surface) surface->StepRebake(obstaclesChanged);
  for (const Ref<NavAgent>& agent : agents) agent->Advance(Time::Delta());
}

std::vector<NavDisc> NavWorld::NeighboursOf(const NavAgent& agent) const {
  const NavDisc self = agent.Disc();
  const auto gapTo = [&](const NavDisc& disc) {
    return glm::distance(self.position, disc.position) - self.radius - disc.radius;
  };
  std::vector<NavDisc> neighbours;
  const auto consider = [&](const auto& other) {
    // Compares objects, so an obstacle on the agent's own object is passed over as well.
    if (&other->Self() != &agent.Self() && gapTo(other->Disc()) < kNeighbourGap) neighbours.push_back(other->Disc());
  };
  std::ranges::for_each(agents, consider);
  std::ranges::for_each(obstacles, consider);
  // Being stable, it keeps equal gaps in list order, agents before obstacles.
  std::ranges::stable_sort(neighbours, {}, gapTo);
  neighbours.resize(std::min(neighbours.size(), kMaxNeighbours));
  return neighbours;
}

}  // namespace engine
