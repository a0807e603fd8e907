/*
 * Remembers two successive tags for each bound layer, so that entering and leaving show as a
 * difference between them. OnFrame writes these records and the queries only read them, so an
 * answer changes when OnFrame runs, not when the animator does.
 */
#include "enemies/ai/animator_state_controller.h"

#include "engine/animation/animator.h"

namespace enemies {

REGISTER_TYPE(AnimatorStateController, Component);

void AnimatorStateController::OnWake() { animator = GetComponentInChildren<Animator>(); }

void AnimatorStateController::OnFrame() {
  for (auto& [layer, data] : layerDataDictionary) {
    const Animator::StateInfo state = animator->CurrentState(layer);
    data.previousStateTag = std::exchange(data.stateTag, state.tag);
    data.stateTime = state.normalizedTime;
  }
}

void AnimatorStateController::BindTagLayer(std::string_view tag, int layer) {
  if (!tagToLayerDictionary.TryAdd(tag, layer)) return;
  // Both tags start as the current one, so binding a tag whose state is already playing does not
  // count as entering it. A layer that already has a record keeps it.
  const std::string current(animator->CurrentState(layer).tag);
  layerDataDictionary.TryAdd(layer, {current, current});
}

const AnimatorStateController::LayerData* AnimatorStateController::LayerOf(std::string_view tag) const {
  // An unbound tag gives null, which makes the queries answer false.
  const int* layer = tagToLayerDictionary.Find(tag);
  return layer ? layerDataDictionary.Find(*layer) : nullptr;
}

bool AnimatorStateController::IsIn(std::string_view tag) const { return LayerOf(tag) && LayerOf(tag)->stateTag == tag; }

bool AnimatorStateController::IsEnter(std::string_view tag) const {
  return IsIn(tag) && LayerOf(tag)->previousStateTag != tag;
}

bool AnimatorStateController::IsExit(std::string_view tag) const {
  return LayerOf(tag) && !IsIn(tag) && LayerOf(tag)->previousStateTag == tag;
}

bool AnimatorStateController::CheckAnimatorStateTime(std::string_view tag, float time) const {
  return IsIn(tag) && time <= LayerOf(tag)->stateTime;
}

}  // namespace enemies
