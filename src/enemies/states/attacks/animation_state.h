#pragma once

#include <string>
#include <vector>

#include "enemies/ai/state_controller.h"

namespace enemies {

/// A timeline, and animator triggers at set times.
class AnimationStateController : public StateController {
 public:
  struct AnimationTriggerExecute {
    static void Describe(Type<AnimationTriggerExecute>& type);

    float time = 0;
    std::string triggerName;
  };

  static void Describe(Type<AnimationStateController>& type);

 protected:
  const std::string& Name() const override { return stateName.empty() ? Self().Name() : stateName; }

  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  std::string stateName;
  std::vector<AnimationTriggerExecute> animationTiggerList;
  combat::EventDrivenController attackEffectController;
  /// Apart from the state's own clock, which decisions can advance.
  float timer = 0;
  size_t nextTrigger = 0;
};

}  // namespace enemies
