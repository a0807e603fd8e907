#include "engine/physics/character_motion.h"

#include <algorithm>

namespace engine {
namespace {

/// A move that cuts no deeper than this only grazes. It is why the seams between boxes catch nobody.
constexpr float kGraze = 0.001f;
/// The upward part of the normal of the steepest ground that can be stood on.
constexpr float kStandable = 0.7f;
/// How far one move eases a character out of another.
constexpr float kEaseApart = 0.08f;
constexpr float kPillarHalfHeight = 100;
constexpr int kMaxSlides = 4;
/// Farther apart than this, the bounds of a move and of a barrier show that the two cannot touch, however they round.
constexpr float kClear = 0.01f;

/// Whatever meets a pillar is turned aside, never up or down.
Volume Pillar(Volume capsule) {
  capsule.core.y = kPillarHalfHeight;
  return capsule;
}

bool ShareHeight(const Volume& capsule, const Volume& other) {
  return std::abs(capsule.center.y - other.center.y) < capsule.core.y + capsule.radius + other.core.y + other.radius;
}

/// A character is met as a pillar, so its height does not count.
bool MayMeet(const Bounds& reach, const Barrier& barrier) {
  const Vec3 gaps = glm::abs(reach.center - barrier.bounds.center) - reach.extents - barrier.bounds.extents;
  return gaps.x <= kClear && gaps.z <= kClear && (barrier.isCharacter || gaps.y <= kClear);
}

Vec3 AlongSurface(Vec3 motion, Vec3 normal) { return motion - normal * glm::dot(motion, normal); }

/// One move of one character.
class Slide {
 public:
  Slide(const Volume& capsule, std::span<const Barrier> barriers)
      : capsule(capsule), bounds(capsule.WorldBounds()), barriers(barriers) {}

  CharacterMotion Run(Vec3 displacement) {
    LeaveSolids();
    if (displacement.y > 0) MoveVertically(displacement.y);
    Walk(WayOutOfCharacters());
    Walk(Flat(displacement));
    if (displacement.y < 0) MoveVertically(displacement.y);
    return motion;
  }

 private:
  enum class Characters { Block, Pass };

  Volume Placed() const { return capsule.MovedBy(motion.displacement); }
  Bounds PlacedBounds() const { return {bounds.center + motion.displacement, bounds.extents}; }
  /// Holds the whole of a further move.
  Bounds Reach(Vec3 way) const {
    return {bounds.center + motion.displacement + way / 2.0f, bounds.extents + glm::abs(way) / 2.0f};
  }

  void LeaveSolids() {
    for (int round = 0; round < kMaxSlides; ++round) {
      const Separation deepest = DeepestInSolid();
      if (deepest.distance > -kGraze / 4) return;
      motion.displacement -= deepest.normal * deepest.distance;
    }
  }

  Separation DeepestInSolid() const {
    Separation deepest;
    const Bounds reach = PlacedBounds();
    for (const Barrier& barrier : barriers) {
      if (barrier.isCharacter || !MayMeet(reach, barrier)) continue;
      Separation gap = Separate(Placed(), barrier.volume);
      // The shortest way out of a thick wall may lead through the floor.
      if (gap.distance < -capsule.radius && gap.normal.y < -kStandable)
        gap = Separate(Pillar(Placed()), barrier.volume);
      if (gap.distance < deepest.distance) deepest = gap;
    }
    return deepest;
  }

  Vec3 WayOutOfCharacters() const {
    Vec3 way{};
    const Bounds reach = PlacedBounds();
    for (const Barrier& barrier : barriers) {
      if (!barrier.isCharacter || !MayMeet(reach, barrier) || !ShareHeight(Placed(), barrier.volume)) continue;
      const Separation gap = Separate(Placed(), Pillar(barrier.volume));
      if (gap.distance < -2 * kGraze) way -= gap.normal * gap.distance;
    }
    return ClampLength(way, kEaseApart);
  }

  void Walk(Vec3 wanted) {
    Vec3 rest = wanted;
    for (int round = 0; round < kMaxSlides && glm::dot(rest, wanted) > 0; ++round) {
      const std::optional<Vec3> normal = Advance(rest, Characters::Block);
      if (!normal) return;
      const bool isGround = normal->y >= kStandable;
      rest = isGround ? AlongSurface(rest, *normal) : AlongSurface(Flat(rest), Normalized(Flat(*normal)));
    }
  }

  // Characters do not stop a fall, so that nobody comes to stand on a head; the two ease apart afterwards.
  void MoveVertically(float height) {
    Vec3 rest = kUp * height;
    for (int round = 0; round < kMaxSlides && rest.y * height > 0; ++round) {
      const std::optional<Vec3> normal = Advance(rest, Characters::Pass);
      if (!normal || std::abs(normal->y) >= kStandable) return;
      // A long drop onto an edge must not become a long skid.
      rest = ClampLength(AlongSurface(rest, *normal), capsule.radius);
    }
  }

  /// Uses up `rest` as far as the first barrier, and gives that barrier's normal.
  std::optional<Vec3> Advance(Vec3& rest, Characters characters) {
    std::optional<Impact> first;
    const Bounds reach = Reach(rest);
    for (const Barrier& barrier : barriers) {
      if (!MayMeet(reach, barrier)) continue;
      if (barrier.isCharacter && (characters == Characters::Pass || !ShareHeight(Placed(), barrier.volume))) continue;
      const auto impact = Strike(rest, barrier.isCharacter ? Pillar(barrier.volume) : barrier.volume);
      if (impact && (!first || IsSooner(*impact, *first))) first = impact;
    }
    const Vec3 free = rest * (first ? first->fraction : 1);
    motion.displacement += free;
    rest -= free;
    if (!first) return std::nullopt;
    NoteContact(first->normal);
    return first->normal;
  }

  std::optional<Impact> Strike(Vec3 way, const Volume& obstacle) const {
    Volume slimmer = Placed();
    slimmer.radius -= kGraze;
    // Rounding can leave a slide pointing a hair into the surface that it follows.
    const auto cut = Sweep(slimmer, way, obstacle);
    if (!cut || -glm::dot(way, cut->normal) < kGraze / 100) return std::nullopt;
    return Sweep(Placed(), way, obstacle);
  }

  /// At a seam, the face of one box and the edge of the next are met together. The face is the nearer of the two.
  bool IsSooner(const Impact& impact, const Impact& other) const {
    if (impact.fraction != other.fraction) return impact.fraction < other.fraction;
    const Vec3 center = Placed().center;
    return SquaredLength(impact.point - center) < SquaredLength(other.point - center);
  }

  void NoteContact(Vec3 normal) {
    Contacts& contacts = motion.contacts;
    (normal.y >= kStandable ? contacts.below : normal.y <= -kStandable ? contacts.above : contacts.sides) = true;
  }

  Volume capsule;
  Bounds bounds;
  std::span<const Barrier> barriers;
  CharacterMotion motion;
};

}  // namespace

Bounds ReachOfMove(const Volume& capsule, Vec3 displacement) {
  Bounds reach = capsule.SweptBounds(kUp * displacement.y);
  reach.extents += glm::length(Flat(displacement)) + capsule.radius;
  return reach;
}

CharacterMotion SlideCharacter(const Volume& capsule, Vec3 displacement, std::span<const Barrier> barriers) {
  return Slide(capsule, barriers).Run(displacement);
}

}  // namespace engine
