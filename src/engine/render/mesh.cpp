/*
 * Builds and edits triangle lists, and lets a mesh with a source drop them while they are not
 * needed. Letting go first keeps the bounds and index count; a later read through Vertices or
 * Indices calls the source again. Edits go through EditVertices and EditIndices, which cut the
 * mesh loose from its source and raise the revision by which others notice the change.
 */
#include "engine/render/mesh.h"

#include <cstring>
#include <glm/matrix.hpp>

#include "engine/assets/mesh_loader.h"
#include "engine/core/reclaimer.h"

namespace engine {

REGISTER_TYPE(Mesh, Asset);

void Mesh::Describe(Type<Mesh>& type) {
  type.Annotate(AssetKind{.folder = "models", .load = LoadMesh, .isMadeOnUse = IsRoomMeshPath});
}

Mesh::~Mesh() {
  Reclaimer::Free(vertices);
  Reclaimer::Free(indices);
}

void Mesh::LetGoOfTriangles() const {
  if (!source || hasLetGo) return;
  // Fills the cached bounds while there are still vertices to measure, since LocalBounds reads the
  // list directly and never restores it.
  LocalBounds();
  indexCount = indices.size();
  Reclaimer::Free(vertices);
  Reclaimer::Free(indices);
  hasLetGo = true;
}

void Mesh::Restore() const {
  Mesh made = source();
  // Only the index count is compared. On a throw hasLetGo stays set, so the next read asks the
  // source again.
  if (made.indices.size() != indexCount) throw std::runtime_error("A mesh's source has changed");
  vertices = std::move(made.vertices);
  indices = std::move(made.indices);
  hasLetGo = false;
}

// Only a mesh with a source can have let its triangles go.
void Mesh::MakeOwnTriangles() {
  // Restoring comes first, because it needs the source that the next line drops.
  if (hasLetGo) Restore();
  source = nullptr;
}

std::vector<Vertex>& Mesh::EditVertices() {
  if (source) [[unlikely]]
    MakeOwnTriangles();
  ++revision;
  bounds.reset();
  return vertices;
}

std::vector<uint32_t>& Mesh::EditIndices() {
  if (source) [[unlikely]]
    MakeOwnTriangles();
  // The bounds stay, as they depend on the vertices alone.
  ++revision;
  return indices;
}

uint32_t Mesh::AddVertex(const Vertex& vertex) {
  EditVertices().push_back(vertex);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  std::vector<uint32_t>& edited = EditIndices();
  edited.insert(edited.end(), {a, b, c});
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
  // Appending to itself works from a copy, since AddVertex would otherwise grow the list that the
  // loop is reading.
  if (&other == this) return Append(Mesh(other), transform, tint);
  const glm::mat3 linear(transform);
  // The inverse transpose keeps normals perpendicular to their surfaces when the scale is uneven.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  const auto first = static_cast<uint32_t>(Vertices().size());
  for (Vertex vertex : other.Vertices()) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.normal = Normalized(forNormals * vertex.normal);
    vertex.color = vertex.color * tint;
    AddVertex(vertex);
  }
  // A mirroring transform turns triangles inside out, so the last two corners trade places: with
  // 1, corners (0, 1, 2) are added as (0, 2, 1).
  const int mirrored = glm::determinant(linear) < 0;
  const std::vector<uint32_t>& corners = other.Indices();
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    AddTriangle(first + corners[i], first + corners[i + 1 + mirrored], first + corners[i + 2 - mirrored]);
  }
}

void Mesh::Clear() {
  EditVertices().clear();
  indices.clear();
}

void Mesh::Trim() {
  vertices.shrink_to_fit();
  indices.shrink_to_fit();
}

void Mesh::RecalculateNormals() {
  for (Vertex& vertex : EditVertices()) vertex.normal = {};
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
    // The cross product is twice the triangle's area long, so larger triangles pull the normal
    // further their way.
    const Vec3 weightedByArea = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += weightedByArea;
  }
  for (Vertex& vertex : vertices) {
    const float length = glm::length(vertex.normal);
    // Vertices without a triangle, or whose triangles cancel out, get kUp instead of a division by
    // zero.
    vertex.normal = length > 0 ? vertex.normal / length : kUp;
  }
}

const Bounds& Mesh::LocalBounds() const {
  if (bounds) return *bounds;
  Vec3 min = vertices.empty() ? Vec3{} : vertices.front().position, max = min;
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return bounds.emplace(Bounds::FromCorners(min, max));
}

// In vector registers, since every joint of every creature needs one in every picture. The sums go in glm's order
// (the extents axis by axis, the centre's four terms in pairs), so that no bit differs from glm's arithmetic.
Bounds Transformed(const Bounds& bounds, const Mat4& transform) {
  using Lanes = float __attribute__((vector_size(16)));
  using Bits = uint32_t __attribute__((vector_size(16)));
  Lanes columns[4];
  std::memcpy(columns, &transform, sizeof columns);
  // Masking off the sign bit gives absolute values, so rotated or mirrored axes still widen the
  // box.
  const auto size = [&](int axis) { return Lanes(Bits(columns[axis]) & 0x7fffffffu) * bounds.extents[axis]; };
  const Lanes extents = size(0) + size(1) + size(2);
  const Vec3 at = bounds.center;
  const Lanes center = (columns[0] * at.x + columns[1] * at.y) + (columns[2] * at.z + columns[3]);
  return {{center[0], center[1], center[2]}, {extents[0], extents[1], extents[2]}};
}

}  // namespace engine
