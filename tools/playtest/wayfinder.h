#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/navigation/nav_route.h"

namespace playtest {

/// Finds the hero's way over the floor's paths, as a player keeps to the way that he took. A search made afresh from
/// each step may choose the other side of a pillar at every step where both ways round it are about as long, and the
/// hero would sway before it for ever; so the way found is kept, and walked along, while the goal stays.
class Wayfinder {
 public:
  /// How far the hero may stop short of a corner by a wall, since he is wider than the mesh's walker.
  explicit Wayfinder(float arrived) : arrived(arrived) {}

  /// Where to head next from `from` to `goal`; the goal itself off the paths.
  engine::Vec3 NextCorner(engine::Vec3 from, engine::Vec3 goal);
  /// The next call searches afresh, as for a way that something the paths do not know of has blocked.
  void Forget();

 private:
  float arrived;
  std::unique_ptr<engine::NavRoute> route;
};

}  // namespace playtest
