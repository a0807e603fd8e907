/*
 * Builds closed polygon surfaces from a few parameters. Boxes, lathes and tubes come down to a
 * list of equally long cross sections that Loft joins, caps and turns outward, and a sphere is a
 * scaled lathe. Extrusion goes its own way, because a concave cap has to be cut into triangles.
 * Faces refer to shared points by index, so Taper and Roughen can move points afterwards without
 * opening a seam.
 */
#include "engine/assets/model/solid.h"

#define GLM_ENABLE_EXPERIMENTAL

#include <algorithm>
#include <glm/gtx/spline.hpp>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

using Ring = std::vector<int>;

/// Points that coincide with the one before become one, which turns the quads at a tip into triangles.
Ring AddRing(Solid& solid, const std::vector<Vec3>& points) {
  Ring ring;
  for (Vec3 point : points) {
    // The ring still gets an index for each point given, repeated where points merge, so rings
    // stay equally long for Bridge. The test for an empty ring keeps it from merging with the ring
    // before.
    if (ring.empty() || !Approximately(point, solid.points.back())) solid.points.push_back(point);
    ring.push_back(static_cast<int>(solid.points.size()) - 1);
  }
  return ring;
}

// Drops repeated neighbours, also across the end of the list: {a, b, t, t} becomes the triangle
// {a, b, t}. A cap shrunk to one point ends up empty and is left out, as are slivers of almost no
// area.
void AddFace(Solid& solid, Solid::Face face) {
  face.erase(std::unique(face.begin(), face.end()), face.end());
  if (face.front() == face.back()) face.pop_back();
  if (face.size() >= 3 && SquaredLength(solid.AreaNormal(face)) > 1e-14f) solid.faces.push_back(std::move(face));
}

// All rings must have the same number of points, since point i of one is joined to point i of the
// next.
void Bridge(Solid& solid, const std::vector<Ring>& rings) {
  for (size_t r = 1; r < rings.size(); ++r) {
    const Ring &from = rings[r - 1], &to = rings[r];
    for (size_t i = 0; i < from.size(); ++i) {
      const size_t next = (i + 1) % from.size();
      AddFace(solid, {from[i], from[next], to[next], to[i]});
    }
  }
}

/// Spares authors from minding the direction in which they list points.
void TurnOutward(Solid& solid) {
  float volume = 0;
  // Each term is six times the signed volume between the face and the origin, so the sum is
  // negative when the faces point inward. They are flipped together, which needs them to agree on
  // a direction beforehand.
  for (const auto& face : solid.faces) volume += glm::dot(solid.points[face[0]], solid.AreaNormal(face));
  if (volume >= 0) return;
  for (auto& face : solid.faces) std::ranges::reverse(face);
}

/// Joins convex rings and caps the first and the last.
Solid Loft(const std::vector<std::vector<Vec3>>& sections) {
  Solid solid;
  std::vector<Ring> rings;
  for (const auto& section : sections) rings.push_back(AddRing(solid, section));
  Bridge(solid, rings);
  // The first cap is listed backwards so that it winds the same way as the walls.
  AddFace(solid, {rings.front().rbegin(), rings.front().rend()});
  AddFace(solid, rings.back());
  TurnOutward(solid);
  return solid;
}

std::vector<Vec3> Circle(Vec3 centre, Vec3 right, Vec3 forward, int sides) {
  std::vector<Vec3> points;
  for (int i = 0; i < sides; ++i) {
    // The half step puts the middle of a side, not a corner, at `forward`: four sides have corners
    // at 45, 135, 225 and 315 degrees.
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    points.push_back(centre + right * std::sin(angle) + forward * std::cos(angle));
  }
  return points;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::vector<Vec2> CounterClockwise(std::span<const Vec2> outline) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  // The sum is twice the signed area, negative for a clockwise outline. Inset, Triangulate and the
  // walls of an extrusion depend on the order made here.
  if (area < 0) std::ranges::reverse(points);
  return points;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  constexpr float kSharpestMitre = 0.35f;
  std::vector<Vec2> inset;
  for (size_t i = 0, count = outline.size(); i < count; ++i) {
    const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 along = Normalized(in + Normalized(outline[(i + 1) % count] - outline[i]));
    // Moves the corner along its bisector, far enough for both edges to shift by `distance`: at a
    // right angle, 0.1 / 0.707 = 0.141. The lower limit on the divisor stops a sharp corner from
    // shooting off, at about 2.9 times the distance.
    inset.push_back(outline[i] + Vec2{-along.y, along.x} * distance / std::max(glm::dot(in, along), kSharpestMitre));
  }
  return inset;
}

/// Ear clipping of a counter-clockwise outline.
std::vector<Solid::Face> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](size_t i) {
    return Solid::Face{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto isEar = [&](const Solid::Face& corner) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // An ear turns left or runs straight, and holds none of the remaining points. Points in the
    // same place as one of its corners don't count.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](int other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                    Cross(a - c, p - c) >= 0;
           });
  };
  std::vector<Solid::Face> triangles;
  while (left.size() > 3) {
    size_t ear = 0;
    while (ear < left.size() && !isEar(cornerAt(ear))) ++ear;
    if (ear == left.size()) throw std::invalid_argument("the outline crosses itself");
    triangles.push_back(cornerAt(ear));
    // Cutting the ear off leaves a smaller outline, so n corners give n - 2 triangles, the last
    // being the three left over.
    left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
  }
  triangles.push_back(left);
  return triangles;
}

std::vector<Vec4> Rounded(std::span<const Vec4> path, int steps) {
  const int last = static_cast<int>(path.size()) - 1;
  // Repeats the end points where the spline asks for neighbours beyond the path.
  const auto at = [&](int i) { return path[Clamp(i, 0, last)]; };
  std::vector<Vec4> points;
  for (int i = 0; i < last; ++i) {
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      points.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
    }
  }
  // `t` stops short of 1, so the final point is added by hand: three points with three steps give
  // 2 * 3 + 1 = 7.
  points.push_back(path.back());
  return points;
}

}  // namespace

Solid Solid::Box(Vec3 size, float bevel) {
  const Vec3 half = size * 0.5f;
  // Stays below half of each side, so that the flat faces keep some width.
  bevel = std::min({bevel, half.x * 0.95f, half.y * 0.95f, half.z * 0.95f});
  const float x = half.x - bevel, y = half.y - bevel, z = half.z - bevel;
  // Has eight points at any cut, as Bridge needs. With a cut of 0 they coincide in pairs and leave
  // a rectangle.
  const auto section = [&](float height, float cut) {
    return std::vector<Vec3>{{x, height, z + cut},  {x + cut, height, z},   {x + cut, height, -z},
                             {x, height, -z - cut}, {-x, height, -z - cut}, {-x - cut, height, -z},
                             {-x - cut, height, z}, {-x, height, z + cut}};
  };
  if (bevel <= 0) return Loft({section(-y, 0), section(y, 0)});
  return Loft({section(-half.y, 0), section(-y, bevel), section(y, bevel), section(half.y, 0)});
}

Solid Solid::Sphere(Vec3 size, int sides) {
  // Ten sides give six bands of 30 degrees from pole to pole; the fewest is two.
  const int bands = std::max(2, (sides + 2) / 2);
  std::vector<Vec2> profile;
  for (int i = 0; i <= bands; ++i) {
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(bands);
    profile.emplace_back(std::sin(angle), -std::cos(angle));
  }
  Solid solid = Lathe(profile, sides);
  for (Vec3& point : solid.points) point *= size * 0.5f;
  return solid;
}

Solid Solid::Lathe(std::span<const Vec2> profile, int sides) {
  if (profile.size() < 2) throw std::invalid_argument("a lathe needs two points");
  std::vector<std::vector<Vec3>> sections;
  // The profile may run up or down, as Loft turns the faces outward either way.
  for (Vec2 point : profile) sections.push_back(Circle(kUp * point.y, kRight * point.x, kForward * point.x, sides));
  return Loft(sections);
}

Solid Solid::Extrusion(std::span<const Vec2> outline, float depth, float bevel) {
  if (outline.size() < 3) throw std::invalid_argument("an outline needs three points");
  const std::vector<Vec2> rim = CounterClockwise(outline), face = Inset(rim, bevel);
  Solid solid;
  std::vector<Ring> rings;
  // Point i of each ring belongs to point i of the outline, so the triangles cut from the rim fit
  // both caps.
  const auto addRing = [&](const std::vector<Vec2>& points, float z) {
    Ring& ring = rings.emplace_back(points.size());
    std::iota(ring.begin(), ring.end(), static_cast<int>(solid.points.size()));
    for (Vec2 point : points) solid.points.emplace_back(point, z);
  };
  // A depth of 0.05 and a bevel of 0.01 put rings at -0.025, -0.015, 0.015 and 0.025. A bevel of
  // half the depth or more leaves a single rim ring at 0.
  const float half = depth / 2, rimHalf = std::max(half - bevel, 0.0f);
  addRing(face, -half);
  if (bevel > 0) addRing(rim, -rimHalf);
  if (bevel > 0 && rimHalf > 0) addRing(rim, rimHalf);
  addRing(face, half);
  Bridge(solid, rings);
  for (const Face& t : Triangulate(rim)) {
    // The back cap lists its corners in reverse to face -z.
    AddFace(solid, {rings.front()[t[2]], rings.front()[t[1]], rings.front()[t[0]]});
    AddFace(solid, {rings.back()[t[0]], rings.back()[t[1]], rings.back()[t[2]]});
  }
  return solid;
}

Solid Solid::Tube(std::span<const Vec4> path, int sides, int steps) {
  if (path.size() < 2) throw std::invalid_argument("a tube needs two points");
  const std::vector<Vec4> points = Rounded(path, path.size() > 2 ? steps : 1);
  std::vector<std::vector<Vec3>> sections;
  Quat frame = kNoRotation;
  for (size_t i = 0; i < points.size(); ++i) {
    // An inner ring faces along the line between its neighbours and so splits the bend; an end
    // ring uses its one neighbour.
    const Vec3 heading(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
    // Turning each ring as little as possible from the one before keeps the tube from twisting.
    frame = FromToRotation(frame * kUp, Normalized(heading)) * frame;
    // The spline also blends the radius and may swing below zero between points.
    const float radius = std::max(points[i].w, 0.0f);
    sections.push_back(Circle(Vec3(points[i]), frame * kRight * radius, frame * kForward * radius, sides));
  }
  return Loft(sections);
}

void Solid::Taper(Vec2 top) {
  const Bounds extent = Extent();
  for (Vec3& point : points) {
    // Scales about the y axis, not the solid's middle. With a top of 0.5, a point halfway up gets
    // 0.75.
    const Vec2 scale = Lerp(Vec2{1, 1}, top, InverseLerp(extent.Min().y, extent.Max().y, point.y));
    point *= Vec3{scale.x, 1, scale.y};
  }
}

void Solid::Roughen(float distance, uint32_t seed) {
  int index = 0;
  for (Vec3& point : points) {
    // The point's index picks its noise, so adding or reordering points changes the look of a
    // roughened solid.
    point += (Vec3{Noise(seed, index, 0), Noise(seed, index, 1), Noise(seed, index, 2)} * 2.0f - 1.0f) * distance;
    ++index;
  }
}

Bounds Solid::Extent() const {
  // Starts from a real point so that the origin isn't drawn in; a solid without points throws.
  Bounds extent{points.at(0)};
  for (Vec3 point : points) extent.Encapsulate(point);
  return extent;
}

Vec3 Solid::AreaNormal(const Face& face) const {
  Vec3 normal{};
  for (size_t i = 2; i < face.size(); ++i) {
    // Sums a fan of triangles from the first corner: a unit square gives a length of 2, and fewer
    // than three corners give zero.
    normal += glm::cross(points[face[i - 1]] - points[face[0]], points[face[i]] - points[face[0]]);
  }
  return normal;
}

float Noise(uint32_t seed, int a, int b) {
  // Unsigned arithmetic wraps around, so negative draws are fine.
  uint32_t bits = seed * 0x9E3779B1u + static_cast<uint32_t>(a) * 0x85EBCA77u + static_cast<uint32_t>(b) * 0xC2B2AE3Du;
  bits = (bits ^ bits >> 16) * 0x7FEB352Du + 1;
  bits = (bits ^ bits >> 15) * 0x846CA68Bu;
  // Keeps 24 bits, which a float holds exactly, so the result can be 0 but stays below 1.
  return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

}  // namespace engine
