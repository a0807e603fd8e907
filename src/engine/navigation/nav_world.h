#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/navigation/nav_route.h"

namespace engine {

class NavAgent;
class NavObstacle;
class NavSurface;

/// The current mesh and everyone on it.
class NavWorld : public Service<NavWorld> {
 public:
  /// Null before a bake, and once the surface that was baked last is gone.
  std::shared_ptr<const NavMesh> Mesh() const;
  void SetSurface(NavSurface& value);

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  void Add(NavObstacle& obstacle);
  void Remove(NavObstacle& obstacle);
  /// Those that are on, in the order that they came.
  const std::vector<Ref<NavObstacle>>& Obstacles() const { return obstacles; }
  /// The surface bakes its mesh anew, since what it is cut around has changed; see `NavSurface::kRebakeFrames`.
  void BakeAgain() { bakePending = true; }

  /// Advances every agent by one frame.
  void Step();
  /// The nearest few agents and obstacles that this agent has to mind.
  std::vector<NavDisc> NeighboursOf(const NavAgent& agent) const;

 private:
  Ref<NavSurface> surface;
  std::vector<Ref<NavAgent>> agents;
  std::vector<Ref<NavObstacle>> obstacles;
  bool bakePending = false;
};

}  // namespace engine
