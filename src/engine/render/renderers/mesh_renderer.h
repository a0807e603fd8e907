#pragma once

#include "engine/render/preparable.h"
#include "engine/render/renderers/renderer.h"

namespace engine {

class Mesh;
struct MeshDraw;

/// Shows a mesh at its object.
class MeshRenderer : public Renderer, public IPreparable {
 public:
  static void Describe(Type<MeshRenderer>& type);
  MeshRenderer() { WatchPose(); }

  const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
  void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
  /// A box that holds all of it; a point without a mesh.
  Bounds WorldBounds();
  void Draw(DrawList& list) override;
  /// Scenery that is merged with its neighbours is packed as part of them, when they come into sight.
  void Prepare(const Preparation& preparation) const override;

 protected:
  /// Says where the mesh is: its matrix, pose and bounds.
  virtual void Place(MeshDraw& draw);

  std::shared_ptr<Mesh> mesh;

 private:
  std::string_view DefaultShader() const override { return "Scenery"; }
  void OnPoseChanged() override { isPlaced = false; }
  bool IsMergedWithScenery(const MeshDraw& draw) const;

  /// For scenery, which is then merged with its neighbours. Moving it is allowed, but slow.
  bool isStatic = false;
  bool castsShadow = true;
  /// Where the mesh was last placed, which holds while neither its object nor the mesh changes: most stand still.
  bool isPlaced = false;
  uint64_t placedMesh = 0;
  uint64_t placedRevision = 0;
  Mat4 placedToWorld{1};
  Bounds placedBounds;
};

/// Shows a mesh whose vertices follow joints: the objects of those names at or below `rootJoint`.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static void Describe(Type<SkinnedMeshRenderer>& type);

  /// Follows the skeleton below `root` from now on. A joint that it lacks rests at this renderer's object.
  void Rebind(const Ref<SceneObject>& root);
  /// Fills `baked` with the mesh as it stands now, in the space of this renderer's object.
  void BakePose(Mesh& baked);

 private:
  std::string_view DefaultShader() const override { return "Creature"; }
  void Place(MeshDraw& draw) override;
  void Bind();
  /// From the mesh to the world, for each joint. Only the joints that have moved since it was last asked for are worked
  /// out again, with the box around the vertices.
  const std::vector<Mat4>& Pose();

  /// This renderer's own object when null.
  Ref<SceneObject> rootJoint;
  std::vector<Ref<SceneObject>> joints;
  /// For each joint the box around its vertices, if it has any.
  std::vector<std::optional<Bounds>> jointBounds;
  uint64_t boundMesh = 0;
  /// For each joint, the stamp of its place when the pose was last worked out, what that made of the joint and of its
  /// box; and the box around all of them.
  std::vector<uint64_t> jointStamps;
  std::vector<Mat4> pose;
  std::vector<std::optional<Bounds>> placedBounds;
  std::optional<Bounds> poseBounds;
};

}  // namespace engine
