/*
 * Answers ray, sweep and overlap queries by building a volume, taking the colliders near it from
 * CollisionWorld and testing each one exactly. Casts and overlaps both pass through
 * ForEachCandidate, which applies the layer mask and the choice about triggers. The layer matrix
 * has no say in queries; it is merely set and read here.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"

namespace engine::Physics {
namespace {

constexpr float kLongestCast = 10000;
/// A ray that starts no deeper than this starts on the surface, as one from a character's feet does.
constexpr float kSurfaceDepth = 0.002f;

enum class StartInside { Misses, Hits };

// The slots walked here belong to the world's shared list, so `visit` must not start another
// search.
template <class Visit>
void ForEachCandidate(const Bounds& bounds, LayerMask mask, Triggers triggers, Visit visit) {
  CollisionWorld& world = CollisionWorld::Instance();
  for (const int slot : world.Near(bounds, triggers)) {
    if (mask.Contains(world.At(slot).layer)) visit(world.At(slot));
  }
}

std::vector<CastHit> Cast(const Volume& volume, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers,
                          StartInside startInside) {
  // Caps the sweep, so that even an infinite maxDistance gives bounds of finite size; a negative
  // one becomes 0.
  const float length = Clamp(maxDistance, 0, kLongestCast);
  const Vec3 way = Normalized(direction) * length;
  std::vector<CastHit> hits;
  ForEachCandidate(volume.SweptBounds(way), mask, triggers, [&](const CollisionWorld::Entry& entry) {
    // A start 0.01 deep counts as inside. One 0.001 deep goes on to Sweep, which hits at 0 when
    // heading in and misses when heading out.
    if (const Separation gap = Separate(volume, entry.volume); gap.distance < -kSurfaceDepth) {
      if (startInside == StartInside::Hits) hits.push_back({entry.collider, gap.point, gap.normal, 0});
    } else if (const auto impact = Sweep(volume, way, entry.volume)) {
      hits.push_back({entry.collider, impact->point, impact->normal, impact->fraction * length});
    }
  });
  // Candidates come by serial, so hits at equal distance stay in the order of switching on.
  std::ranges::stable_sort(hits, {}, &CastHit::distance);
  return hits;
}

std::vector<Ref<Collider>> Overlapping(const Volume& volume, LayerMask mask, Triggers triggers) {
  std::vector<Ref<Collider>> colliders;
  ForEachCandidate(volume.WorldBounds(), mask, triggers, [&](const CollisionWorld::Entry& entry) {
    // The search goes by bounds alone, so a candidate may still lie apart from the volume.
    if (Overlap(volume, entry.volume)) colliders.push_back(entry.collider);
  });
  return colliders;
}

}  // namespace

std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
  // A ray is swept as a sphere of radius 0, and the hits come sorted, so the first is the nearest.
  const auto hits = Cast(Volume::Sphere(origin, 0), direction, maxDistance, mask, triggers, StartInside::Misses);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
  return Raycast(from, to - from, glm::distance(from, to), mask, triggers);
}

std::vector<CastHit> SweepBox(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float maxDistance,
                              LayerMask mask, Triggers triggers) {
  return Cast(Volume::Box(center, halfExtents, rotation), direction, maxDistance, mask, triggers, StartInside::Hits);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  return Overlapping(Volume::Sphere(center, radius), mask, triggers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask, Triggers triggers) {
  return Overlapping(Volume::Box(center, halfExtents, rotation), mask, triggers);
}

void IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
  CollisionWorld::Instance().SetLayersCollide(layer, otherLayer, !ignore);
}

bool LayersCollide(int layer, int otherLayer) { return CollisionWorld::Instance().LayersCollide(layer, otherLayer); }

}  // namespace engine::Physics
