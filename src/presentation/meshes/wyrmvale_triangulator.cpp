/*
 * Flattens a polygon onto two axes and cuts off one corner after another until a single triangle
 * is left. One shared clipper holds the flattened points, their bounds and the resulting indices.
 * Both mesh builders first triangulate and then read texture coordinates from that same state, so
 * no other polygon may be triangulated in between.
 */
#include "presentation/meshes/wyrmvale_triangulator.h"

#include "engine/render/mesh.h"
#include "engine/ui/graphics/mesh_builder.h"

namespace presentation {
namespace {

using WyrmvaleTriangulator::CachePointCount;

// Positive when the shorter turn from `a` to `b` is counter-clockwise.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// An edge counts as inside.
bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
  // Needs the triangle to be counter-clockwise, as the signs turn round for a clockwise one.
  return Cross(c - b, point - b) >= 0 && Cross(b - a, point - a) >= 0 && Cross(a - c, point - c) >= 0;
}

/// The polygon in work. Its memory is kept from one to the next.
class EarClipper : public Service<EarClipper> {
 public:
  void Project(std::span<const Vec3> polygon, int ignoreAxis) {
    if (polygon.size() > CachePointCount) throw std::out_of_range("A polygon has too many points");
    points.clear();
    for (const Vec3 p : polygon)
      points.emplace_back(ignoreAxis == 0 ? p.y : p.x, ignoreAxis == 0 || ignoreAxis == 1 ? p.z : p.y);
    // Starting at the first point instead of zero keeps the origin out of the bounds.
    low = high = points.empty() ? Vec2{} : points.front();
    for (const Vec2 point : points) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }

  std::span<const int> Triangulate(bool reverseArray) {
    indices.clear();
    remaining.resize(points.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // Snip accepts only counter-clockwise corners, so a clockwise polygon is walked backwards. The
    // triangles thus wind the same way in the plane, whichever way the points came.
    if (Area() <= 0) std::ranges::reverse(remaining);

    // A counter-clockwise square gives 3, 0, 1 and then 1, 2, 3. With no points the start value
    // wraps round, but the loop ends before using it.
    for (size_t v = remaining.size() - 1, tries = 2 * remaining.size(); remaining.size() > 2;) {
      // Two rounds without an ear mean that none will turn up; without this count the loop would
      // never end.
      if (tries-- == 0) return indices;
      // When the ear just removed was the last in the list, `v` is now past the end and the walk
      // goes on from 0.
      const size_t u = v < remaining.size() ? v : 0;
      v = (u + 1) % remaining.size();
      const std::array corner{remaining[u], remaining[v], remaining[(v + 1) % remaining.size()]};
      if (!Snip(corner)) continue;
      indices.insert(indices.end(), corner.begin(), corner.end());
      std::erase(remaining, corner[1]);
      tries = 2 * remaining.size();
    }
    // Reversing the whole list also reverses each triangle, which flips its winding.
    if (reverseArray) std::ranges::reverse(indices);
    return indices;
  }

  // With bounds from (2, 0) to (6, 4), the point (3, 4) gets (0.25, 1).
  Vec2 UvOf(int index) const { return (points[index] - low) / (high - low); }

 private:
  /// Positive when the points run counter-clockwise.
  float Area() const {
    float twice = 0;
    for (size_t index = 0; index < points.size(); ++index)
      twice += Cross(points[index], points[(index + 1) % points.size()]);
    return twice / 2;
  }

  /// Whether the corner is an ear: convex, and with no other point in it.
  bool Snip(const std::array<int, 3>& corner) const {
    const Vec2 a = points[corner[0]], b = points[corner[1]], c = points[corner[2]];
    return Cross(b - a, c - a) > 0 && std::ranges::none_of(remaining, [&](int other) {
             // The corner's own points lie on its edges and would rule out every ear, so they are
             // skipped by index. Another point at the same place still blocks it.
             return std::ranges::count(corner, other) == 0 && InsideTriangle(a, b, c, points[other]);
           });
  }

  std::vector<Vec2> points;
  std::vector<int> remaining;
  std::vector<int> indices;
  Vec2 low{}, high{};
};

}  // namespace

std::span<const int> WyrmvaleTriangulator::CalculateTriangulate(std::span<const Vec3> points, int ignoreAxis,
                                                                bool reverseArray) {
  EarClipper::Instance().Project(points, ignoreAxis);
  return EarClipper::Instance().Triangulate(reverseArray);
}

void WyrmvaleTriangulator::FillUIVertexHelper(int& vertexIndex, std::span<const Vec3> vertices, int ignoreAxis,
                                              MeshBuilder& vh, Color color) {
  const std::span<const int> indices = CalculateTriangulate(vertices, ignoreAxis);
  // Walking backwards flips the winding. Each index gets a vertex of its own, so a square adds
  // six, and `vertexIndex` must start at the number of vertices already in `vh`.
  for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
    vh.AddVertex(vertices[*index], color, EarClipper::Instance().UvOf(*index));
    vh.indices.push_back(vertexIndex++);
  }
}

std::shared_ptr<Mesh> WyrmvaleTriangulator::BuildMesh(std::span<const Vec3> vertices, int ignoreAxis) {
  const std::span<const int> indices = CalculateTriangulate(vertices, ignoreAxis);
  const auto mesh = std::make_shared<Mesh>();
  // Vertices are shared here and keep the polygon's order, so the indices fit as they are: a
  // square has four vertices and six indices.
  for (int index = 0; index < std::ssize(vertices); ++index) {
    mesh->AddVertex({.position = vertices[index], .uv = EarClipper::Instance().UvOf(index)});
  }
  mesh->EditIndices().assign(indices.begin(), indices.end());
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace presentation
