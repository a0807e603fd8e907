#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace engine {
class Mesh;
struct MeshBuilder;
}  // namespace engine

namespace presentation {

/// Cuts simple polygons into triangles, ear by ear. `ignoreAxis` is the one that is dropped: 0 is x, 1 is y, any other
/// z.
namespace WyrmvaleTriangulator {

/// A polygon with more points throws std::out_of_range.
inline constexpr int CachePointCount = 100;

/// Three indices for each triangle, valid until the next call. Of a polygon that crosses itself, some may be missing.
std::span<const int> CalculateTriangulate(std::span<const Vec3> points, int ignoreAxis, bool reverseArray = false);
/// Appends the triangles, with texture coordinates that span the polygon's bounds; `vertexIndex` counts the vertices.
void FillUIVertexHelper(int& vertexIndex, std::span<const Vec3> vertices, int ignoreAxis, MeshBuilder& vh, Color color);
std::shared_ptr<Mesh> BuildMesh(std::span<const Vec3> vertices, int ignoreAxis);

}  // namespace WyrmvaleTriangulator

}  // namespace presentation
