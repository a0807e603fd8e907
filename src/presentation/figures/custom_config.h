#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class SkinnedMeshRenderer;
}  // namespace engine

namespace presentation {

class VertexParticle;

/// Names the places on a hero's figure where gear and effects attach.
class CustomConfig : public Component {
 public:
  static void Describe(Type<CustomConfig>& type);

  Ref<SceneObject> handPoint, leftHandPoint, focusItemHand;
  Ref<SceneObject> swordPoint, axePoint, leftWeaponPoint;
  Ref<SceneObject> shoulder, spinePoint, cloakPoint;
  Ref<SceneObject> maskPoint, stampPoint, leftEye, rightEye;
  Ref<SceneObject> mask, defaultStamp;
  Ref<SkinnedMeshRenderer> meshRenderer;
  Ref<VertexParticle> rollFx;
};

}  // namespace presentation
