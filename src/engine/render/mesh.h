#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/render/identity.h"

namespace engine {

struct Vertex {
  Vec3 position{};
  Vec3 normal = kUp;
  Color color;
  Vec2 uv{};
  /// An index into the mesh's joints; the vertex follows that one joint rigidly.
  int joint = 0;
  /// 0 is lit like any surface, 1 shows its own colour in the dark and has a halo; more strengthens the halo.
  float glow = 0;
};

/// Triangles in main memory, editable at any time. The front of (a, b, c) is where cross(b - a, c - a) points.
class Mesh : public Asset {
 public:
  /// The most joints that one mesh can have.
  static constexpr int kMaxJoints = 48;

  struct Joint {
    /// The name of the scene object that moves it.
    std::string name;
    /// From the mesh's space to the joint's, in the pose that the vertices are in.
    Mat4 inverseBindPose{1};
  };

  /// Makes the same triangles each time it is called, such as by merging the pieces that they came from.
  using Source = std::function<Mesh()>;

  static void Describe(Type<Mesh>& type);

  Mesh() = default;
  Mesh(const Mesh&) = default;
  Mesh(Mesh&&) noexcept = default;
  Mesh& operator=(const Mesh&) = default;
  Mesh& operator=(Mesh&&) noexcept = default;
  /// A large mesh's triangles are freed on the reclaimer's thread.
  ~Mesh() override;

  /// Made again from the source if they were let go. Inline: room meshes are built by reading their pieces a vertex at
  /// a time.
  const std::vector<Vertex>& Vertices() const {
    if (hasLetGo) Restore();
    return vertices;
  }
  const std::vector<uint32_t>& Indices() const {
    if (hasLetGo) Restore();
    return indices;
  }
  const std::vector<Joint>& Joints() const { return joints; }
  /// Ask again for each edit: asking is what marks the mesh as changed.
  std::vector<Vertex>& EditVertices();
  std::vector<uint32_t>& EditIndices();
  void SetJoints(std::vector<Joint> value) { joints = std::move(value); }

  /// Returns the vertex's index.
  uint32_t AddVertex(const Vertex& vertex);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Adds the triangles of another mesh, moved by `transform`, which may mirror. Joint indices stay as they are.
  void Append(const Mesh& other, const Mat4& transform = Mat4{1}, Color tint = kWhite);
  void Clear();
  /// Gives back the room that the vertex and index lists grew beyond their size; for a mesh that is done.
  void Trim();
  /// Gives each vertex the mean normal of the triangles that use it.
  void RecalculateNormals();

  /// Lets the device hold the only copy: once it has the triangles, main memory lets them go, and the source makes them
  /// again whenever they are read after that. An edit makes the triangles the mesh's own again.
  void SetSource(Source value) { source = std::move(value); }
  bool HasSource() const { return source != nullptr; }
  /// Frees the triangles of a mesh that has a source; its bounds and counts stay known.
  void LetGoOfTriangles() const;
  bool HoldsTriangles() const { return !hasLetGo; }

  const Bounds& LocalBounds() const;
  size_t IndexCount() const { return hasLetGo ? indexCount : indices.size(); }
  int TriangleCount() const { return static_cast<int>(IndexCount() / 3); }
  uint64_t Id() const { return identity.Value(); }
  Identity::Slot& DeviceSlot() const { return identity.DeviceSlot(); }
  uint64_t Revision() const { return revision; }

 private:
  /// Of triangles that were let go.
  void Restore() const;
  void MakeOwnTriangles();

  /// Mutable, since a mesh with a source holds its triangles only while they are wanted.
  mutable std::vector<Vertex> vertices;
  mutable std::vector<uint32_t> indices;
  std::vector<Joint> joints;
  Source source;
  mutable bool hasLetGo = false;
  /// While the triangles are let go.
  mutable size_t indexCount = 0;
  Identity identity;
  uint64_t revision = 1;
  mutable std::optional<Bounds> bounds;
};

/// The box along the world's axes that holds `bounds` after `transform`.
Bounds Transformed(const Bounds& bounds, const Mat4& transform);

}  // namespace engine
