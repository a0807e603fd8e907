#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace screens {

/// Keeps an element of the in-run interface over the hero, or over another object of the world.
class FollowPlayerInUI : public Component {
 public:
  static void Describe(Type<FollowPlayerInUI>& type);

 private:
  void OnLateFrame() override;

  /// The hero when unset.
  Ref<SceneObject> target;
  /// In the world, above the target.
  Vec3 offset{0, 2, 0};
};

}  // namespace screens
