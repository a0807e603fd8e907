/*
 * Answers target queries with a sphere overlap sorted by distance; NearestToPlayer is the same
 * query centred on the player and cut to one result.
 */
#include "combat/skills/heroes/hero_skill_targets.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "foundation/sensors/physics_utility.h"
#include "player/player_controller.h"

namespace combat::hero_skill_targets {

std::vector<Ref<SceneObject>> Closest(Vec3 center, float range, LayerMask layers, size_t count) {
  std::vector<Ref<Collider>> found = PhysicsUtility::OverlapSphere(center, range, layers);
  // Squared distance gives the same order without a root. It is measured to the owner's position,
  // not to the collider's surface.
  const auto distance = [&](const Ref<Collider>& collider) {
    return glm::dot(collider->Owner().Position() - center, collider->Owner().Position() - center);
  };
  std::ranges::stable_sort(found, {}, distance);
  // Cut only after sorting, or nearer objects could be lost.
  if (found.size() > count) found.resize(count);
  std::vector<Ref<SceneObject>> targets;
  for (const Ref<Collider>& collider : found) targets.push_back(collider->Owner());
  return targets;
}

Ref<SceneObject> NearestToPlayer(float range, LayerMask layers) {
  const Ref<player::PlayerController> player = player::PlayerController::Existing();
  if (!player) return nullptr;
  const auto targets = Closest(player->Self().Position(), range, layers, 1);
  return targets.empty() ? nullptr : targets.front();
}

}  // namespace combat::hero_skill_targets
