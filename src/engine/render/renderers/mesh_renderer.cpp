/*
 * Hands meshes to the draw list, either as scenery to be merged or as draws of their own, and
 * works out where they are. Draw fills a MeshDraw and lets the virtual Place add matrix, pose and
 * bounds. The plain renderer caches one placement until its object or mesh changes. The skinned
 * one binds joint names to scene objects once per mesh, then recomputes just the joints whose
 * place stamp has changed.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

/// The corners around all it is given, and a box once it has been given anything: corners first and the box once,
/// for the thousands of vertices of a creature and its joints' boxes in every picture.
struct Extent {
  void Include(Vec3 low, Vec3 high) {
    lowest = glm::min(lowest, low);
    highest = glm::max(highest, high);
  }
  std::optional<Bounds> Box() const {
    // The corners start inverted, at plus and minus infinity, so an extent that was given nothing
    // fails this test and has no box.
    return lowest.x <= highest.x ? std::optional(Bounds::FromCorners(lowest, highest)) : std::nullopt;
  }

  Vec3 lowest{INFINITY}, highest{-INFINITY};
};

}  // namespace

REGISTER_TYPE(MeshRenderer, Renderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Fields<&MeshRenderer::mesh, &MeshRenderer::isStatic, &MeshRenderer::castsShadow>();
}

Bounds MeshRenderer::WorldBounds() {
  MeshDraw draw{.bounds = {Self().Position()}};
  if (mesh) Place(draw);
  return draw.bounds;
}

void MeshRenderer::Draw(DrawList& list) {
  // The count is known even while the triangles are let go, so this check does not bring them
  // back.
  if (!mesh || mesh->TriangleCount() == 0) return;
  MeshDraw draw{.mesh = mesh, .material = SharedMaterial(), .values = OwnValues(), .castsShadow = castsShadow};
  // Has to come before the merge test, which looks at the pose.
  Place(draw);
  draw.pose = list.KeepPose(draw.pose);
  if (IsMergedWithScenery(draw)) {
    list.AddStatic(std::move(draw));
  } else {
    list.Add(std::move(draw), sortingOrder);
  }
}

void MeshRenderer::Prepare(const Preparation& preparation) const {
  if (!mesh || mesh->TriangleCount() == 0) return;
  const MeshDraw draw{.mesh = mesh, .material = SharedMaterial(), .values = OwnValues()};
  if (!IsMergedWithScenery(draw)) preparation.useMesh(draw);
}

bool MeshRenderer::IsMergedWithScenery(const MeshDraw& draw) const {
  // Values of its own, a pose or a blend other than Solid each keep a static mesh out of the
  // merged scenery.
  return isStatic && !draw.values && draw.pose.empty() && draw.material->GetShader().blend == Shader::Blend::Solid;
}

void MeshRenderer::Place(MeshDraw& draw) {
  // OnPoseChanged clears isPlaced when the object moves; the id catches another mesh, the revision
  // an edit of the same one.
  if (!isPlaced || placedMesh != mesh->Id() || placedRevision != mesh->Revision()) {
    placedToWorld = Self().LocalToWorld();
    placedBounds = Transformed(mesh->LocalBounds(), placedToWorld);
    placedMesh = mesh->Id();
    placedRevision = mesh->Revision();
    isPlaced = true;
  }
  draw.toWorld = placedToWorld;
  draw.bounds = placedBounds;
}

REGISTER_TYPE(SkinnedMeshRenderer, MeshRenderer);

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) { type.Fields<&SkinnedMeshRenderer::rootJoint>(); }

void SkinnedMeshRenderer::Rebind(const Ref<SceneObject>& root) {
  rootJoint = root;
  // Makes the next Pose bind again, even though the mesh is the same.
  boundMesh = 0;
}

// Looks up each joint's object by name, then measures the box of the vertices that follow it, in
// the mesh's own space. Pose can then move a few boxes instead of every vertex.
void SkinnedMeshRenderer::Bind() {
  SceneObject& root = rootJoint ? *rootJoint : Self();
  joints.clear();
  for (const Mesh::Joint& joint : mesh->Joints()) {
    const Ref<SceneObject> below = root.FindDescendant(joint.name);
    // The root itself counts too, but a descendant of that name wins. A name found nowhere stays
    // null.
    joints.push_back(!below && root.Name() == joint.name ? Ref(&root) : below);
  }
  std::vector<Extent> extents(joints.size());
  if (!joints.empty()) {
    // Throws when a vertex names a joint that the mesh lacks.
    for (const Vertex& vertex : mesh->Vertices()) extents.at(vertex.joint).Include(vertex.position, vertex.position);
  }
  jointBounds.clear();
  for (const Extent& extent : extents) jointBounds.push_back(extent.Box());
  // Nothing of the pose before holds for these joints.
  jointStamps.clear();
  boundMesh = mesh->Id();
}

const std::vector<Mat4>& SkinnedMeshRenderer::Pose() {
  if (boundMesh != mesh->Id()) Bind();
  if (jointStamps.size() != joints.size()) {
    // No place is stamped 0, so each joint is worked out.
    jointStamps.assign(joints.size(), 0);
    pose.resize(joints.size());
    placedBounds.resize(joints.size());
  }
  bool moved = false;
  for (size_t index = 0; index < joints.size(); ++index) {
    const Ref<SceneObject>& joint = joints[index];
    const SceneObject& place = joint ? *joint : Self();
    const uint64_t stamp = place.PlaceStamp();
    if (stamp == jointStamps[index]) continue;
    jointStamps[index] = stamp;
    // A joint without an object skips the inverse bind pose, so its vertices keep their modelled
    // shape and move with this renderer.
    pose[index] =
        joint ? Product(place.LocalToWorld(), mesh->Joints().at(index).inverseBindPose) : place.LocalToWorld();
    if (jointBounds[index]) placedBounds[index] = Transformed(*jointBounds[index], pose[index]);
    moved = true;
  }
  // One moved joint can shrink or grow the whole box, so it is rebuilt from all the placed boxes,
  // including those that stood still.
  if (moved) {
    Extent whole;
    for (const std::optional<Bounds>& placed : placedBounds) {
      if (placed) whole.Include(placed->Min(), placed->Max());
    }
    poseBounds = whole.Box();
  }
  return pose;
}

void SkinnedMeshRenderer::Place(MeshDraw& draw) {
  draw.pose = Pose();
  // With no pose the mesh is rigid and takes the cached matrix and bounds of the base class.
  if (draw.pose.empty()) return MeshRenderer::Place(draw);
  draw.bounds = poseBounds.value_or(Bounds{Self().Position()});
}

void SkinnedMeshRenderer::BakePose(Mesh& baked) {
  if (!mesh) return baked.Clear();
  // A copy, since the matrices are changed below and the cached pose must stay in world space for
  // the next draw.
  std::vector<Mat4> inLocal = Pose();
  const Mat4 worldToLocal = glm::inverse(Self().LocalToWorld());
  for (Mat4& matrix : inLocal) matrix = worldToLocal * matrix;
  baked.EditIndices() = mesh->Indices();
  baked.EditVertices() = mesh->Vertices();
  if (inLocal.empty()) return;
  for (Vertex& vertex : baked.EditVertices()) {
    // The joint is reset to 0 as it is read, because the baked position already contains that
    // joint's movement.
    const Mat4& matrix = inLocal.at(std::exchange(vertex.joint, 0));
    vertex.position = matrix * Vec4(vertex.position, 1);
    // The 0 as fourth component keeps the matrix's translation out of the normal.
    vertex.normal = Normalized(Vec3(matrix * Vec4(vertex.normal, 0)));
  }
}

}  // namespace engine
