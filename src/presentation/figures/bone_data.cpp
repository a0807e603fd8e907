/*
 * Rebinds the skinned mesh on its own object to another skeleton, once the bones it needs have
 * been found there.
 */
#include "presentation/figures/bone_data.h"

#include "engine/render/renderers/mesh_renderer.h"

namespace presentation {
namespace {

// A bone counts as found if it is the skeleton's own object, if `Find` resolves it, or if a
// descendant bears the name.
bool RequireBone(SceneObject& skeleton, const std::string& name) {
  if (skeleton.Name() == name || skeleton.Find(name) || skeleton.FindDescendant(name)) return true;
  Log::Error("Failed to find bone {0}", name);
  return false;
}

}  // namespace

REGISTER_TYPE(BoneData, Component);

void BoneData::Describe(Type<BoneData>& type) { type.Fields<&BoneData::rootBoneName, &BoneData::boneNames>(); }

void BoneData::Apply(const Ref<SceneObject>& targetRootNode) {
  if (!targetRootNode) return Log::Error(this, "targetRootNode is null");
  const Ref<SkinnedMeshRenderer> skin = GetComponent<SkinnedMeshRenderer>();
  if (!skin) return Log::Error(this, "SkinnedMeshRenderer is missing");
  const auto isThere = [&](const std::string& name) { return RequireBone(*targetRootNode, name); };
  // The check stops at the first bone that is lacking, so a call logs one missing bone at most;
  // the root bone is tried last.
  if (std::ranges::all_of(boneNames, isThere) && isThere(rootBoneName)) skin->Rebind(targetRootNode);
}

}  // namespace presentation
