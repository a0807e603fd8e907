#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "foundation/namespaces.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace presentation {

/// Lays a shadow picture on whatever is below its object, and hides it over a drop.
class SpriteShadow : public Component {
 public:
  static void Describe(Type<SpriteShadow>& type);

 private:
  void OnLateFrame() override;

  Ref<Renderer> shadow;
  float maxDistance = 10;
  Vec3 offset{};
  LayerMask layerMask = LayerMask::Everything();
  Ref<SceneObject> followTarget;
};

}  // namespace presentation
