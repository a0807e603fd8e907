#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace screens {

/// Shows the hero's mask on the revive panel while it is open.
class InGameMaskController : public Component {
 public:
  static void Describe(Type<InGameMaskController>& type);

  void OnEnter();
  void OnExit();
  const Ref<SceneObject>& MaskInstance() const { return maskInstance; }

 private:
  void OnStart() override;

  Ref<SceneObject> pivot;
  Ref<SceneObject> maskInstance;
};

}  // namespace screens
