#include "engine/assets/model/model.h"
#include "engine/reflect/serialize.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

void AddJointObjects(Json& object, const Skeleton& skeleton, const std::string& parent, const Json& attachments) {
  for (const Skeleton::Joint& joint : skeleton.Joints()) {
    if (joint.parent != parent) continue;
    Json child = Json::Members{{"position", WriteJson(joint.position)},
                               {"rotation", WriteJson(joint.angles)},
                               {"scale", WriteJson(Vec3(joint.scale))}};
    AddJointObjects(child, skeleton, joint.name, attachments);
    if (const Json* attached = attachments.Find(joint.name)) {
      for (const auto& [key, value] : attached->AsObject()) child.Set(key, value);
    }
    object.Set("/" + joint.name, std::move(child));
  }
}

/// `"model": "Hero/Knight"`, or `"model": {"path": "Hero/Knight", "GripR": {...}}`, which also adds to a joint's
/// object.
Json ExpandModel(const Json& value) {
  const std::string& path = (value.IsText() ? value : value.At("path")).AsText();
  const Skeleton skeleton = Model::Require(path)->MakeSkeleton();
  if (value.IsObject()) {
    for (const auto& [key, attached] : value.AsObject()) {
      if (key != "path") skeleton.IndexOf(key);
    }
  }
  Json object;
  object.Set(skeleton.Joints().empty() ? "MeshRenderer" : "SkinnedMeshRenderer", Json::Members{{"mesh", path}});
  AddJointObjects(object, skeleton, "", value);
  return object;
}

}  // namespace

REGISTER_SHORTHAND("model", ExpandModel);

}  // namespace engine
