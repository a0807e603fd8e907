#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Moves the skinned mesh beside it over to another figure's skeleton.
class BoneData : public Component {
 public:
  static void Describe(Type<BoneData>& type);

  /// Logs, and changes nothing, when that skeleton lacks a listed bone.
  void Apply(const Ref<SceneObject>& targetRootNode);

 private:
  std::string rootBoneName = "Root";
  /// Those that it cannot do without, by name or path.
  std::vector<std::string> boneNames;
};

}  // namespace presentation
