#pragma once

#include "enemies/ai/state_controller.h"

namespace enemies {

/// Runs one state of an enemy by itself, every frame, whatever its transitions would say: for watching an attack or a
/// movement alone.
class AIStateControllerTester : public Component {
 public:
  static void Describe(Type<AIStateControllerTester>& type);

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<PluggableEnemy> enemy;
  Ref<StateController> state;
  bool entered = false;
};

}  // namespace enemies
