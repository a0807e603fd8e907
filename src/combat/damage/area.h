#pragma once

#include <string>
#include <vector>

#include "foundation/sensors/physics_utility.h"
#include "foundation/sensors/tag.h"

namespace combat {

/// The colliders within a sphere that carry one of the tags.
inline std::vector<Ref<Collider>> TargetsAround(Vec3 center, float radius, LayerMask layers,
                                                const std::vector<std::string>& tags) {
  std::vector<Ref<Collider>> targets = PhysicsUtility::OverlapSphere(center, radius, layers);
  std::erase_if(targets, [&](const Ref<Collider>& target) { return !Tag::CheckTag(*target, tags); });
  return targets;
}

}  // namespace combat
