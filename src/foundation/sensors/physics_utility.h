/*
 * Wraps the engine's overlap and sweep queries and cuts what they return to a fixed length. The
 * engine has applied mask and trigger choice before the cut, so filtered colliders take up no
 * places. The limit counts colliders, not objects: one with three colliders in reach can fill
 * three of the twenty.
 */
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "foundation/namespaces.h"

/// The queries of gameplay, which see a bounded number of things: one blast in a crowd hits twenty at most.
namespace foundation::PhysicsUtility {

inline constexpr size_t kMostColliders = 20;
inline constexpr size_t kMostHits = 10;

template <class T>
std::vector<T> FirstOf(std::vector<T> results, size_t limit) {
  // Only the tail is dropped: 27 overlaps become the first 20 in the engine's order, and a sweep,
  // being sorted by distance, keeps its nearest 10. Shorter results pass unchanged.
  if (results.size() > limit) results.resize(limit);
  return results;
}

inline std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                Triggers triggers = Triggers::Include) {
  return FirstOf(Physics::OverlapSphere(center, radius, mask, triggers), kMostColliders);
}

inline std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask,
                                             Triggers triggers = Triggers::Include) {
  return FirstOf(Physics::OverlapBox(center, halfExtents, rotation, mask, triggers), kMostColliders);
}

/// Nearest first.
inline std::vector<CastHit> SweepBox(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float maxDistance,
                                     LayerMask mask, Triggers triggers = Triggers::Include) {
  return FirstOf(Physics::SweepBox(center, halfExtents, rotation, direction, maxDistance, mask, triggers), kMostHits);
}

}  // namespace foundation::PhysicsUtility
