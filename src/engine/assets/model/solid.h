#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A closed surface of convex faces over shared points: what a model's shape is before it is placed and painted.
struct Solid {
  /// Indices of points, ordered so that cross(b - a, c - a) points outward.
  using Face = std::vector<int>;

  /// Centred, with every edge cut back by `bevel`.
  static Solid Box(Vec3 size, float bevel);
  /// Centred, and `size` across.
  static Solid Sphere(Vec3 size, int sides);
  /// Turns (radius, height) points about the y axis and closes both ends. One flat side faces +z.
  static Solid Lathe(std::span<const Vec2> profile, int sides);
  /// A plate in the xy plane, centred in depth, whose rim slopes over `bevel`. The outline may be concave.
  static Solid Extrusion(std::span<const Vec2> outline, float depth, float bevel);
  /// A hose through (x, y, z, radius) points, rounded by `steps` pieces between each two.
  static Solid Tube(std::span<const Vec4> path, int sides, int steps);

  /// Scales x and z from 1 at the bottom to `top` at the top.
  void Taper(Vec2 top);
  /// Moves each point by up to `distance`, the same way for the same seed.
  void Roughen(float distance, uint32_t seed);

  Bounds Extent() const;
  /// As long as twice the face's area.
  Vec3 AreaNormal(const Face& face) const;

  std::vector<Vec3> points;
  std::vector<Face> faces;
};

/// A value in 0..1 that depends on its arguments alone, so that art never draws on the game's random numbers.
float Noise(uint32_t seed, int a, int b = 0);

}  // namespace engine
