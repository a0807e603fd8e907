/*
 * Runs an attack by the clock: each frame it fires the animator triggers that have come due, then
 * steps the effect timeline. InitState sorts the triggers, and OnUpdate relies on that order,
 * walking the list with one index that OnEnter rewinds.
 */
#include "enemies/states/attacks/animation_state.h"

#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"

namespace enemies {

REGISTER_TYPE(AnimationStateController, StateController);

void AnimationStateController::AnimationTriggerExecute::Describe(Type<AnimationTriggerExecute>& type) {
  type.Fields<&AnimationTriggerExecute::time, &AnimationTriggerExecute::triggerName>();
}

void AnimationStateController::Describe(Type<AnimationStateController>& type) {
  using T = AnimationStateController;
  type.Fields<&T::stateName, &T::animationTiggerList, &T::attackEffectController>();
}

void AnimationStateController::InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) {
  StateController::InitState(machine, enemy);
  attackEffectController.Initialize(*this, enemy.Self(), PlainDamage());
  // Stable, so triggers with the same time fire in their listed order.
  std::ranges::stable_sort(animationTiggerList, {}, &AnimationTriggerExecute::time);
}

void AnimationStateController::OnEnter() {
  StateController::OnEnter();
  timer = 0;
  nextTrigger = 0;
  attackEffectController.ResetAction();
}

void AnimationStateController::OnUpdate() {
  StateController::OnUpdate();
  timer += Time::Delta();
  // A loop, so that a slow frame loses nothing: with triggers at 0.1 and 0.2 and a timer going
  // from 0.05 to 0.25, both fire.
  for (; nextTrigger < animationTiggerList.size() && animationTiggerList[nextTrigger].time <= timer; ++nextTrigger) {
    owner->Animator().SetTrigger(animationTiggerList[nextTrigger].triggerName);
  }
  attackEffectController.OnUpdate(stateTimeElapsed);
}

void AnimationStateController::OnExit() {
  attackEffectController.ExitAction();
  RecordAttackTime();
}

}  // namespace enemies
