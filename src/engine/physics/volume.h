#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A convex part of the world: every point within `radius` of a core box. A sphere's core is a point, a capsule's a
/// line.
struct Volume {
  static Volume Box(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation);
  static Volume Sphere(Vec3 center, float radius);
  /// Along the rotation's up axis. The height includes both caps.
  static Volume Capsule(Vec3 center, float radius, float height, Quat rotation = kNoRotation);

  Volume MovedBy(Vec3 offset) const { return {center + offset, axes, core, radius}; }
  /// Whether the axes are the world's, bit for bit. What is turned by a rounding error or a negative zero only takes
  /// the longer way, to the same result.
  bool IsUnturned() const {
    constexpr uint32_t kOne = std::bit_cast<uint32_t>(1.0f);
    constexpr std::array<uint32_t, 9> kWorldAxes{kOne, 0, 0, 0, kOne, 0, 0, 0, kOne};
    const auto bits = std::bit_cast<std::array<uint32_t, 9>>(axes);
    uint32_t differences = 0;
    for (size_t at = 0; at < bits.size(); ++at) differences |= bits[at] ^ kWorldAxes[at];
    return differences == 0;
  }
  Bounds WorldBounds() const {
    if (IsUnturned()) return {center, core + radius};
    return {center, glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + radius};
  }
  /// Encloses the whole way from here to `offset`.
  Bounds SweptBounds(Vec3 offset) const;
  /// The point that lies farthest along a unit direction.
  Vec3 Support(Vec3 direction) const;
  /// The radius of the largest sphere that fits inside.
  float InnerRadius() const;

  Vec3 center{};
  glm::mat3 axes{1};
  /// Half extents along `axes`.
  Vec3 core{};
  float radius = 0;
};

/// How one volume lies toward another.
struct Separation {
  /// Negative while they overlap.
  float distance = 0;
  /// The way in which the first volume gets clear soonest.
  Vec3 normal = kUp;
  /// On the surface of the second volume.
  Vec3 point{};
};

/// Where a moving volume first touches another.
struct Impact {
  /// The share of the displacement that was free.
  float fraction = 0;
  Vec3 normal = kUp;
  Vec3 point{};
};

Separation Separate(const Volume& volume, const Volume& other);
/// Touching counts.
bool Overlap(const Volume& volume, const Volume& other);
/// Volumes that touch or overlap from the start meet at once, unless the displacement leads no deeper.
std::optional<Impact> Sweep(const Volume& volume, Vec3 displacement, const Volume& other);

}  // namespace engine
