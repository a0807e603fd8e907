/*
 * Expands a "model" path into the JSON of an object: a renderer that names the mesh, and nested
 * child objects that mirror the joint tree, with each joint's rest position, rotation and scale.
 */
#include "engine/assets/model/model.h"
#include "engine/reflect/serialize.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

void AddJointObjects(Json& object, const Skeleton& skeleton, const std::string& parent) {
  for (const Skeleton::Joint& joint : skeleton.Joints()) {
    // Each call scans the whole list for the children of one parent; the empty name picks the
    // roots.
    if (joint.parent != parent) continue;
    Json child = Json::Members{{"position", WriteJson(joint.position)},
                               {"rotation", WriteJson(Euler(joint.angles))},
                               {"scale", WriteJson(Vec3(joint.scale))}};
    AddJointObjects(child, skeleton, joint.name);
    object.Set("/" + joint.name, std::move(child));
  }
}

Json ExpandModel(const Json& path) {
  const Skeleton skeleton = Model::Require(path.AsText())->MakeSkeleton();
  Json object;
  object.Set(skeleton.Joints().empty() ? "MeshRenderer" : "SkinnedMeshRenderer", Json::Members{{"mesh", path}});
  AddJointObjects(object, skeleton, "");
  return object;
}

}  // namespace

REGISTER_SHORTHAND("model", ExpandModel);

}  // namespace engine
