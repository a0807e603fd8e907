#pragma once

#include <optional>
#include <string>

#include "foundation/binding/binders/binder.h"

namespace engine {
class Animator;
}

namespace foundation {

class AnimatorTrigger;

/// Drives one parameter of an animator, and restores it after the object has been inactive.
class AnimatorBinder final : public PathBinder {
 public:
  enum class ParameterType { Bool, Int, Float, Trigger };

  static void Describe(Type<AnimatorBinder>& type);

  void SetBoolValue(bool value) { Store(value ? 1 : 0); }
  void SetIntValue(int value) { Store(static_cast<float>(value)); }
  void SetFloatValue(float value) { Store(value); }
  void SetTriggerValue(const Ref<AnimatorTrigger>& value);

 private:
  /// A view is often shown a frame after its cue; a cue older than that is stale.
  static constexpr int MaxRestoreFrameCount = 1;

  void CreateBindings() override;
  void OnEnable() override;
  void Store(float value);
  void ApplyParameter();
  void FireTrigger();
  void ResetTrigger();
  void RestoreTrigger();

  ParameterType parameterType = ParameterType::Trigger;
  std::string parameterName;
  bool enableDebug = false;

  Ref<Animator> animator;
  Ref<Binding> binding;
  /// The animator keeps every kind of parameter as a number.
  float parameter = 0;
  Ref<AnimatorTrigger> trigger;
  /// The frame of a cue that came while the animator could not take it.
  std::optional<int> pendingFrame;
};

}  // namespace foundation
