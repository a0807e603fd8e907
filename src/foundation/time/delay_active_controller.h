#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace foundation {

/// Hides an object each time it is enabled, and shows it again after a delay.
class DelayActiveController : public Component {
 public:
  static void Describe(Type<DelayActiveController>& type);

 private:
  void OnEnable() override;
  void OnFrame() override;

  Ref<SceneObject> gameObejct;
  float delayTime = 0;
  float timer = 0;
  bool shown = false;
};

}  // namespace foundation
