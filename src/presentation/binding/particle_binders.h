#pragma once

#include <string>
#include <vector>

#include "foundation/binding/binders/binder.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace foundation {
class AnimatorTrigger;
}

namespace presentation {

/// Plays and stops an effect, and an animation with it, on a view model's cue.
class ParticlePlayBinder final : public Binder {
 public:
  static void Describe(Type<ParticlePlayBinder>& type);

  void SetTriggerEvent(const Ref<AnimatorTrigger>& value);

 private:
  void CreateBindings() override;
  void Prepare() override { ShowTimedEffect(false); }
  void OnFrame() override;
  void Play();
  void Stop();
  void ShowTimedEffect(bool shown);
  Routine HideAfterDelay();

  std::string sourcePath;
  Ref<ParticleSystem> fx;
  /// The effect is hidden except for `delayTime` seconds after each cue.
  bool isUseDelayTime = false;
  float delayTime = 0;
  Ref<Animator> animator;
  std::string stateName;
  /// The delay also runs out in real time, so that the effect ends while the game is paused.
  bool isScaledTime = false;

  Ref<AnimatorTrigger> trigger;
  double lastPlayTime = 0;
};

/// Shows an effect unless the bound number meets one of its conditions.
class ParticleFillViewBinder final : public Binder {
 public:
  enum class Condition { Less, Equal, Greater };

  struct ViewCondition {
    static void Describe(Type<ViewCondition>& type);

    bool HoldsFor(float value) const;

    Condition condition = Condition::Less;
    float conditionValue = 0;
  };

  static void Describe(Type<ParticleFillViewBinder>& type);

  void SetFillAmount(float value);

 private:
  void CreateBindings() override;

  std::string sourcePath;
  Ref<ParticleSystem> fx;
  std::vector<ViewCondition> fxViewCondition;
};

}  // namespace presentation
