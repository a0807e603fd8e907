#include "engine/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

constexpr float kTouchDistance = 0.0002f;
constexpr float kParallel = 0.9999999f;
constexpr int kMaxAdvances = 32;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// Most volumes are not turned at all, and this gives their axes without the sums; it takes the same bits as the sums
/// would give, so it skips them only for the very same quaternion (not for one with a negative zero).
glm::mat3 AxesOf(Quat rotation) {
  return std::bit_cast<std::array<uint32_t, 4>>(rotation) == std::bit_cast<std::array<uint32_t, 4>>(kNoRotation)
             ? glm::mat3(1)
             : glm::mat3_cast(rotation);
}

/// The volume's core as half extents along the other's axes, if its edges run along them.
std::optional<Vec3> CoreAlong(const Volume& volume, const Volume& other) {
  // Most volumes, such as characters, floors and bullets, are not turned at all.
  if (volume.IsUnturned() && other.IsUnturned()) return volume.core;
  Vec3 core{};
  for (int axis = 0; axis < 3; ++axis) {
    if (volume.core[axis] == 0) continue;
    const Vec3 edge = glm::abs(volume.axes[axis] * other.axes);
    if (std::max({edge.x, edge.y, edge.z}) < kParallel * glm::length(edge)) return std::nullopt;
    core += edge * volume.core[axis];
  }
  return core;
}

/// Exact however large the volumes are, which keeps characters level on floors and smooth along walls.
Separation SeparateAligned(const Volume& volume, Vec3 alignedCore, const Volume& other) {
  // Most others are not turned, and their frame is the world's.
  const bool isUnturned = other.IsUnturned();
  const auto toWorld = [&](Vec3 local) { return isUnturned ? local : other.axes * local; };
  const Vec3 offset = isUnturned ? volume.center - other.center : (volume.center - other.center) * other.axes;
  const Vec3 side{offset.x < 0 ? -1 : 1, offset.y < 0 ? -1 : 1, offset.z < 0 ? -1 : 1};
  const Vec3 gaps = glm::abs(offset) - alignedCore - other.core;
  const Vec3 outside = glm::max(gaps, 0.0f);

  float distance = glm::length(outside);
  Vec3 normal{};
  if (distance > 0) {
    normal = outside * side / distance;
  } else {
    const int shallowest = gaps.x >= std::max(gaps.y, gaps.z) ? 0 : gaps.y >= gaps.z ? 1 : 2;
    distance = gaps[shallowest];
    normal[shallowest] = side[shallowest];
  }
  const Vec3 point = glm::clamp(offset, -other.core, other.core) + normal * other.radius;
  return {distance - volume.radius - other.radius, toWorld(normal), other.center + toWorld(point)};
}

/// A volume's core for Bullet, placed relative to `frame`.
struct BulletCore {
  BulletCore(const Volume& volume, const Volume& frame) {
    box.setMargin(0);
    box.setImplicitShapeDimensions(ToBullet(volume.core));
    const glm::mat3 rows = glm::transpose(volume.axes) * frame.axes;
    pose.setBasis({ToBullet(rows[0]), ToBullet(rows[1]), ToBullet(rows[2])});
    pose.setOrigin(ToBullet((volume.center - frame.center) * frame.axes));
  }

  btBoxShape box{btVector3(1, 1, 1)};
  btTransform pose;
};

enum class Depth { Skip, Measure };

Separation SeparateSkewed(const Volume& volume, const Volume& other, Depth depth) {
  const BulletCore fixed(other, other), moving(volume, other);
  const btVector3 guess = moving.pose.getOrigin();
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&fixed.box, fixed.pose, &moving.box, moving.pose, guess, result) &&
      (depth == Depth::Skip ||
       !btGjkEpaSolver2::Penetration(&fixed.box, fixed.pose, &moving.box, moving.pose, guess, result, false))) {
    return {-volume.radius - other.radius, Normalized(volume.center - other.center), volume.center};
  }
  const Vec3 normal = other.axes * -FromBullet(result.normal);
  const Vec3 point = other.center + other.axes * FromBullet(result.witnesses[0]) + normal * other.radius;
  return {result.distance - volume.radius - other.radius, normal, point};
}

Separation Separate(const Volume& volume, const Volume& other, Depth depth) {
  if (const auto core = CoreAlong(volume, other)) return SeparateAligned(volume, *core, other);
  if (const auto core = CoreAlong(other, volume)) {
    const Separation reverse = SeparateAligned(other, *core, volume);
    return {reverse.distance, -reverse.normal, reverse.point + reverse.normal * reverse.distance};
  }
  return SeparateSkewed(volume, other, depth);
}

/// GJK can stop early and overstate the distance; the room between the volumes along its normal never does.
float SafeAdvance(const Volume& volume, const Volume& other, const Separation& gap) {
  const float room = glm::dot(volume.Support(-gap.normal) - other.Support(gap.normal), gap.normal);
  return room > gap.distance - kTouchDistance ? gap.distance : std::max(room, gap.distance / 8);
}

}  // namespace

Volume Volume::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
  return {center, AxesOf(rotation), glm::abs(halfExtents), 0};
}

Volume Volume::Sphere(Vec3 center, float radius) { return {.center = center, .radius = std::abs(radius)}; }

Volume Volume::Capsule(Vec3 center, float radius, float height, Quat rotation) {
  return {center, AxesOf(rotation), {0, std::max(height / 2 - radius, 0.0f), 0}, radius};
}

Bounds Volume::SweptBounds(Vec3 offset) const {
  return {center + offset / 2.0f, WorldBounds().extents + glm::abs(offset) / 2.0f};
}

Vec3 Volume::Support(Vec3 direction) const {
  const Vec3 local = direction * axes;
  const Vec3 corner{std::copysign(core.x, local.x), std::copysign(core.y, local.y), std::copysign(core.z, local.z)};
  return center + axes * corner + direction * radius;
}

float Volume::InnerRadius() const { return std::min({core.x, core.y, core.z}) + radius; }

Separation Separate(const Volume& volume, const Volume& other) { return Separate(volume, other, Depth::Measure); }

bool Overlap(const Volume& volume, const Volume& other) {
  return Separate(volume, other, Depth::Skip).distance <= kTouchDistance;
}

// Each round advances to the plane that separates the two volumes, so the sweep can never pass through.
std::optional<Impact> Sweep(const Volume& volume, Vec3 displacement, const Volume& other) {
  Separation gap = Separate(volume, other);
  float fraction = 0;
  for (int round = 0; round < kMaxAdvances; ++round) {
    const float approach = -glm::dot(displacement, gap.normal);
    if (!(approach > 0)) return std::nullopt;
    if (gap.distance <= kTouchDistance) break;
    fraction += SafeAdvance(volume.MovedBy(displacement * fraction), other, gap) / approach;
    if (fraction > 1) return std::nullopt;

    const Vec3 planeNormal = gap.normal;
    gap = Separate(volume.MovedBy(displacement * fraction), other, Depth::Skip);
    // Sharp volumes that touch have no direction between them.
    if (gap.distance + volume.radius + other.radius <= kTouchDistance) gap.normal = planeNormal;
  }
  return Impact{fraction, gap.normal, gap.point};
}

}  // namespace engine
