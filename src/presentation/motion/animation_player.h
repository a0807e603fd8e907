#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Animator;
}  // namespace engine

namespace presentation {

/// Plays one state of an animator from its start.
class AnimationPlayer : public Component {
 public:
  static void Describe(Type<AnimationPlayer>& type);

  void PlayAnimation();

 private:
  void OnEnable() override;

  std::string stateName;
  Ref<Animator> animator;
  bool playOnEnable = false;
};

/// Sets a trigger at random intervals, so that an idle figure fidgets.
class AnimatorStateSwitcher : public Component {
 public:
  static void Describe(Type<AnimatorStateSwitcher>& type);

 private:
  void OnStart() override { RestartWait(); }
  void OnFrame() override;
  void RestartWait();

  Ref<Animator> animator;
  /// The shortest and the longest wait.
  Vec2 during{3, 6};
  std::string stateTrigger;
  float currentDuring = 0;
  float timer = 0;
  LooksStream looks;
};

}  // namespace presentation
