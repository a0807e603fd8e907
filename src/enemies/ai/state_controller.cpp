/*
 * Drives a state from authored data: each update advances its clock, asks its transitions, runs
 * its actions and then checks whether its time is up. State changes are requested by name from the
 * machine that InitState binds, so binding must precede any update. A timeline state adds an
 * effect that is played against the same clock.
 */
#include "enemies/ai/state_controller.h"

#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"

namespace enemies {

REGISTER_TYPE(StateController, Component);

void StateController::Describe(Type<StateController>& type) {
  using T = StateController;
  type.Fields<&T::ignoreHurt, &T::duration, &T::defaultNextState, &T::timeOverTransitions, &T::transitions, &T::actions,
              &T::timeDecision>();
}

void StateController::InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) {
  hsm = machine;
  owner = enemy;
  hierachicalName = parentStateName.empty() ? Name() : parentStateName + "::" + Name();
}

void StateController::InitStateWithin(const StateController& composite) {
  // The parent's name must be set before InitState, which builds the full name from it: "Idle"
  // within "Patrol" becomes "Patrol::Idle". The composite must already be bound, because its
  // machine and owner are passed on.
  parentStateName = composite.Name();
  InitState(*composite.hsm, *composite.owner);
}

void StateController::OnUpdate() {
  stateTimeElapsed += Time::Delta();
  if (const AITransition* transition = FirstTrue(transitions, *this)) ChangeState(transition->trueState);
  for (const auto& action : actions) {
    if (action) action->Act(*this);
  }
  if (timeDecision && stateTimeElapsed > duration) CheckTimeOverTransitions(*this);
}

void StateController::CheckTimeOverTransitions(StateController& controller) {
  const AITransition* transition = FirstTrue(timeOverTransitions, controller);
  // With no true transition the default state follows. A true one with an empty name keeps the
  // state running, and the question is put again next frame.
  if (!transition) return ChangeState(defaultNextState);
  if (!transition->trueState.empty()) ChangeState(transition->trueState);
}

bool StateController::CheckIfCountDownElapsed(float seconds) {
  stateTimeElapsed += Time::Delta();
  return seconds <= stateTimeElapsed;
}

float StateController::GetNormalizedTime(float seconds) const {
  // Half a second into 2 seconds gives 0.25. A length of zero or less counts as finished, which
  // also avoids dividing by zero.
  return seconds > 0 ? Clamp01(stateTimeElapsed / seconds) : 1;
}

void StateController::CalculateDamage(combat::DamageArgs& args) const { args.damagePoint = owner->AttackPoint(); }

combat::DamageCalculation StateController::CriticalDamage() const {
  return {owner.Get(), &PluggableEnemy::CalculateDamage};
}

void StateController::RecordAttackTime() const { owner->SetAttackTime(Name(), Time::Game()); }

void TimelineState::Describe(Type<TimelineState>& type) {
  type.Base<StateController>();
  type.Fields<&TimelineState::effect>();
}

void TimelineState::InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) {
  // The base goes first because TimelineDamage may need the owner that it binds, as CriticalDamage
  // does.
  StateController::InitState(machine, enemy);
  effect.Initialize(*this, enemy.Self(), TimelineDamage());
}

void TimelineState::OnEnter() {
  StateController::OnEnter();
  effect.ResetAction();
}

void TimelineState::OnUpdate() {
  // The base advances the clock, so the effect below sees this frame's time.
  StateController::OnUpdate();
  Act();
  effect.OnUpdate(stateTimeElapsed);
}

void EntryAnimation::Describe(Type<EntryAnimation>& type) {
  type.Fields<&EntryAnimation::animationName, &EntryAnimation::animationLayer, &EntryAnimation::animationOffset>();
}

void EntryAnimation::PlayEntryAnimation(const PluggableEnemy& enemy) const {
  if (!animationName.empty()) enemy.Animator().Play(animationName, animationLayer, animationOffset);
}

}  // namespace enemies
