#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace player {

/// Follows the direction of a swing, by which attack boxes turn their hit effects.
class WeaponTangent final : public Component {
 public:
  Ref<SceneObject> anchorPoint;
  Ref<SceneObject> shoulderPoint;
  /// How the hand has moved about the shoulder in the last frame.
  Vec3 currentTangent{};

 private:
  void OnFrame() override;

  Vec3 previousPosition{};
};

}  // namespace player
