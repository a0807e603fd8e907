#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/atmosphere.h"
#include "engine/render/batch.h"
#include "engine/render/kept_matrices.h"
#include "engine/render/view.h"

namespace engine {

class Camera;
class Mesh;
class ShaderValues;

/// A mesh as one picture shows it.
struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
  /// The renderer's own values, if it has any.
  std::shared_ptr<const ShaderValues> values;
  Mat4 toWorld{1};
  /// For a skinned mesh, from the mesh to the world for each joint; `toWorld` is then the identity. Once in a list, the
  /// list's own copy (DrawList::KeepPose), which holds until the list restarts.
  std::span<const Mat4> pose;
  Bounds bounds;
  bool castsShadow = true;
  /// The shadow takes only the triangles of the first this many indices; those after them lie too flat on the floor to
  /// cast one that shows. Without a number it takes them all.
  std::optional<size_t> castingIndices;
};

/// Collects what one camera, or the overlay, is to draw. Solid meshes are drawn first. All that is blended follows by
/// sorting order, within one order from far to near, and what one drawable adds stays in the order it was added.
class DrawList {
 public:
  /// A mesh, or a run of the list's own triangles.
  struct Blended {
    int order = 0;
    float depth = 0;
    std::optional<MeshDraw> mesh;
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<Material> material;
    std::shared_ptr<const ShaderValues> values;
    std::optional<Rect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  /// Null for the overlay.
  const Ref<Camera>& GetCamera() const { return camera; }
  const View& GetView() const { return view; }
  /// Whether the view sees it; cheaper than asking the view, for what is tested often.
  bool Sees(const Bounds& bounds) const { return frustum.Sees(bounds); }

  /// Copies the batch.
  void Add(const Batch& batch, const Mat4& toWorld, int sortingOrder,
           std::shared_ptr<const ShaderValues> values = nullptr);
  /// Begins a run of quads in the world that are written straight into the list: for what is built anew for every
  /// picture, such as particles, which a batch of its own would only copy. EndQuads drops a run that got none.
  void BeginQuads(std::shared_ptr<const Texture> texture, std::shared_ptr<Material> material,
                  std::shared_ptr<const ShaderValues> values, std::optional<Rect> clip, int sortingOrder);
  /// The corners go round the quad, either way.
  void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    blended.back().indexCount += 6;
  }
  void EndQuads();
  void Add(MeshDraw&& draw, int sortingOrder);
  /// A copy of a pose that holds until the list restarts, whatever becomes of the renderer that worked it out.
  std::span<const Mat4> KeepPose(std::span<const Mat4> pose) { return poses.Keep(pose); }
  /// For a solid mesh that rarely moves, which is merged with its neighbours.
  void AddStatic(MeshDraw&& draw) { statics.push_back(std::move(draw)); }
  void Add(const LightPool& light);
  void SetAtmosphere(const Atmosphere& value) { atmosphere = value; }

  /// Empties the list for another picture; its memory is kept.
  void Restart(const View& newView, Ref<Camera> newCamera);
  /// What is added from now on is sorted as if it lay at this point.
  void SortFrom(Vec3 position) { depth = Depth(position); }
  /// Puts everything in drawing order and joins neighbouring runs that can share a draw call.
  void Finish();

  const Atmosphere& GetAtmosphere() const { return atmosphere; }
  std::span<const MeshDraw> Statics() const { return statics; }
  /// Includes those that are out of sight, whose shadows may not be.
  std::span<const MeshDraw> Solids() const { return solids; }
  std::span<const Blended> BlendedItems() const { return blended; }
  std::span<const LightPool> Lights() const { return lights; }
  std::span<const BatchVertex> Vertices() const { return vertices; }
  std::span<const uint32_t> Indices() const { return indices; }

 private:
  /// The view's depth, with its forward direction worked out once a picture rather than for every drawable.
  float Depth(Vec3 point) const { return glm::dot(point - view.position, forward); }
  /// What a batch without a material of its own is drawn with; asked for at every batch.
  const std::shared_ptr<Material>& PlainMaterial();

  View view;
  Frustum frustum{view.worldToClip};
  Vec3 forward = view.Forward();
  Ref<Camera> camera;
  std::shared_ptr<Material> plain;
  float depth = 0;
  Atmosphere atmosphere;
  std::vector<MeshDraw> statics;
  std::vector<MeshDraw> solids;
  std::vector<Blended> blended;
  std::vector<LightPool> lights;
  KeptMatrices poses;
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  /// Scratch for Finish, kept for its memory.
  std::vector<std::pair<float, uint32_t>> solidKeys;
  std::vector<std::pair<std::pair<int, float>, uint32_t>> blendedKeys;
  std::vector<MeshDraw> sortedSolids;
  std::vector<Blended> joined;
  std::vector<uint32_t> ordered;
};

}  // namespace engine
