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
class KeptBatches;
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
  /// A mesh, or a run of triangles: the list's own, or those of batches kept by what added them. Small, since the list
  /// is put in order at every picture.
  struct Blended {
    int order = 0;
    float depth = 0;
    /// For a mesh, its place in BlendedMeshes().
    std::optional<uint32_t> mesh;
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<Material> material;
    std::shared_ptr<const ShaderValues> values;
    std::optional<Rect> clip;
    /// Null when the run's triangles are the list's own; otherwise its indices are those of the kept batches.
    std::shared_ptr<const KeptBatches> kept;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  /// Null for the overlay.
  const Ref<Camera>& GetCamera() const { return camera; }
  const View& GetView() const { return view; }
  /// Whether the view sees it; cheaper than asking the view, for what is tested often.
  bool Sees(const Bounds& bounds) const { return frustum.Sees(bounds); }
  const Frustum& GetFrustum() const { return frustum; }

  /// Copies the batch.
  void Add(const Batch& batch, const Mat4& toWorld, int sortingOrder,
           std::shared_ptr<const ShaderValues> values = nullptr);
  /// Begins a run of quads in the world that are written straight into the list: for what is built anew for every
  /// picture, such as particles, which a batch of its own would only copy. Room is made for `most` quads at once.
  void BeginQuads(std::shared_ptr<const Texture> texture, std::shared_ptr<Material> material,
                  std::shared_ptr<const ShaderValues> values, std::optional<Rect> clip, int sortingOrder,
                  size_t most = 1);
  /// The corners go round the quad, either way.
  void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    vertices.push_back(d);
  }
  /// Gives the run's quads their triangles; drops a run that got none.
  void EndQuads();
  /// Refers to the batches rather than copying them: they must stay as they are until the list has been painted.
  void Add(std::shared_ptr<const KeptBatches> kept);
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
  /// The shadow volumes in sight, which shade what the solids drew.
  std::span<const MeshDraw> ShadowVolumes() const { return volumes; }
  std::span<const Blended> BlendedItems() const { return blended; }
  std::span<const MeshDraw> BlendedMeshes() const { return blendedMeshes; }
  std::span<const LightPool> Lights() const { return lights; }
  std::span<const BatchVertex> Vertices() const { return vertices; }
  std::span<const uint32_t> Indices() const { return indices; }

 private:
  /// The view's depth, with its forward direction worked out once a picture rather than for every drawable.
  float Depth(Vec3 point) const { return glm::dot(point - view.position, forward); }
  /// What a batch without a material of its own is drawn with; asked for at every batch.
  const std::shared_ptr<Material>& PlainMaterial();
  void SortSolids();
  void SortBlended();

  View view;
  Frustum frustum{view.worldToClip};
  Vec3 forward = view.Forward();
  Ref<Camera> camera;
  std::shared_ptr<Material> plain;
  float depth = 0;
  Atmosphere atmosphere;
  std::vector<MeshDraw> statics;
  std::vector<MeshDraw> solids;
  std::vector<MeshDraw> volumes;
  std::vector<Blended> blended;
  std::vector<MeshDraw> blendedMeshes;
  std::vector<LightPool> lights;
  KeptMatrices poses;
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  /// Where the vertices of the run of quads begin.
  size_t quadsFrom = 0;
  /// Scratch for Finish, kept for its memory: keys that compare in one step, and places.
  std::vector<uint64_t> solidKeys;
  std::vector<std::pair<uint64_t, uint32_t>> blendedKeys;
  std::vector<MeshDraw> sortedSolids;
  std::vector<Blended> joined;
  std::vector<uint32_t> ordered;
};

}  // namespace engine
