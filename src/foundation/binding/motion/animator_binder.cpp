/*
 * Carries view model values and cues into one animator parameter. Number values go through Store,
 * which remembers the latest one, while a trigger subscribes to a cue and remembers only the frame
 * of one that came too early. OnEnable then replays whichever applies, so values and cues that
 * arrive before the animator is initialized are not simply lost.
 */
#include "foundation/binding/motion/animator_binder.h"

#include "engine/animation/animator.h"
#include "foundation/binding/model/cues.h"

namespace foundation {

REGISTER_TYPE(AnimatorBinder, PathBinder);

void AnimatorBinder::Describe(Type<AnimatorBinder>& type) {
  using T = AnimatorBinder;
  type.Fields<&T::parameterType, &T::parameterName, &T::enableDebug>();
  type.Setters<&T::SetBoolValue, &T::SetIntValue, &T::SetFloatValue, &T::SetTriggerValue>();
}

void AnimatorBinder::CreateBindings() {
  animator = Require<Animator>("Animator");
  // The check relies on Bool and Trigger staying the first and last enumerators.
  Require(parameterType >= ParameterType::Bool && parameterType <= ParameterType::Trigger,
          fmt::format("Unknown parameter type {0}", parameterType));
  const auto flags = parameterType == ParameterType::Trigger ? ControlFlags::ResetTargetValue : ControlFlags::None;
  // The enumerator picks the setter: Int gives "IntValue", which SetIntValue serves. Renaming
  // either one breaks the match.
  binding = Bind(path, this, EnumName(parameterType) + "Value", {.flags = flags});
}

void AnimatorBinder::OnEnable() {
  // Enabling can come before the binding exists or has a source, when there is no value to restore
  // yet.
  if (!binding || !binding->IsBound()) return;
  if (parameterType == ParameterType::Trigger) return RestoreTrigger();
  if (enableDebug) Log::Info(this, "Restore parameter, type={0}, sourceName={1}", parameterType, parameterName);
  ApplyParameter();
}

void AnimatorBinder::Store(float value) {
  // Kept even if the animator cannot take it now, since OnEnable applies it again.
  parameter = value;
  ApplyParameter();
}

void AnimatorBinder::ApplyParameter() {
  if (animator->IsInitialized()) {
    animator->SetFloat(parameterName, parameter);
  } else if (enableDebug) {
    Log::Warning(this, "SetParameter on uninitialized animator");
  }
}

void AnimatorBinder::SetTriggerValue(const Ref<AnimatorTrigger>& value) {
  // Leaves the old cue first, or it would go on firing this animator after being replaced. Null
  // just unsubscribes.
  if (trigger) trigger->RemoveListener(this);
  trigger = value;
  if (trigger) trigger->AddListener(this, &AnimatorBinder::FireTrigger, &AnimatorBinder::ResetTrigger);
}

void AnimatorBinder::FireTrigger() {
  // A newer cue replaces any that is still waiting, so at most one is ever replayed.
  pendingFrame.reset();
  if (animator->IsInitialized()) return animator->SetTrigger(parameterName);
  pendingFrame = Time::Frame();
  if (enableDebug) Log::Warning(this, "SetAnimatorTrigger {0} on uninitialized animator", parameterName);
}

void AnimatorBinder::ResetTrigger() {
  // A reset also withdraws a cue that is still waiting.
  pendingFrame.reset();
  if (animator->IsInitialized()) return animator->ResetTrigger(parameterName);
  if (enableDebug) Log::Warning(this, "ResetAnimatorTrigger {0} on uninitialized animator", parameterName);
}

void AnimatorBinder::RestoreTrigger() {
  // Taking the frame out clears it, so a cue is replayed once at most. One from frame 100 still
  // fires at frame 101, but at 102 the difference is 2 and it is dropped.
  const std::optional<int> requestFrame = std::exchange(pendingFrame, std::nullopt);
  if (!requestFrame) return;
  const bool isFresh = Time::Frame() - *requestFrame <= MaxRestoreFrameCount;
  if (enableDebug) Log::Info(this, "Restore trigger, sourceName={0}, validTime={1}", parameterName, isFresh);
  if (isFresh) animator->SetTrigger(parameterName);
}

}  // namespace foundation
