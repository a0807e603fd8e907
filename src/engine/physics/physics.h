#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

/// Where a cast has met a collider.
struct CastHit {
  Ref<Collider> collider;
  Vec3 point{};
  Vec3 normal = kUp;
  /// How far the ray or the box had come.
  float distance = 0;
};

enum class Triggers { Include, Ignore };

/// Queries see every pose written so far. Overlaps come in the order in which the colliders were switched on.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest hit. A collider that holds the origin is not hit.
std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = LayerMask::Everything(),
                               Triggers triggers = Triggers::Include);
std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::Everything(),
                                Triggers triggers = Triggers::Include);
/// Every hit, nearest first. What the box overlaps from the start is hit at distance 0.
std::vector<CastHit> SweepBox(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float maxDistance,
                              LayerMask mask = LayerMask::Everything(), Triggers triggers = Triggers::Include);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::Everything(),
                                         Triggers triggers = Triggers::Include);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                      LayerMask mask = LayerMask::Everything(), Triggers triggers = Triggers::Include);

/// Holds for characters and triggers, not for queries, and until the main scene changes.
void IgnoreLayerCollision(int layer, int otherLayer, bool ignore = true);
bool LayersCollide(int layer, int otherLayer);

}  // namespace Physics

}  // namespace engine
