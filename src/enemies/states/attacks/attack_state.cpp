/*
 * Gives attacks their shared course: entering plays the entry animation and puts the attack back
 * to Prepare, and leaving notes the time. The timeline variant adds an effect that is set up once
 * in InitState, rewound on each entry, stepped after Act and ended on exit.
 */
#include "enemies/states/attacks/attack_state.h"

#include "enemies/body/pluggable_enemy.h"

namespace enemies {

void NamedAttackState::Describe(Type<NamedAttackState>& type) {
  type.Base<StateController>();
  type.Base<EntryAnimation>();
  type.Fields<&NamedAttackState::attackStateName>();
}

void NamedAttackState::OnEnter() {
  StateController::OnEnter();
  PlayEntryAnimation(Owner());
  attackState = AttackState::Prepare;
}

bool NamedAttackState::PassWindow(Vec2 window) {
  // One step a call at most: with a window of {0.5, 0.8}, a frame that jumps from 0.4 to 0.9 still
  // gives Attack first, and End on the next call.
  if (attackState == AttackState::Prepare && stateTimeElapsed > window.x) {
    attackState = AttackState::Attack;
  } else if (attackState == AttackState::Attack && stateTimeElapsed > window.y) {
    attackState = AttackState::End;
  } else {
    return false;
  }
  return true;
}

void TimelineAttackState::Describe(Type<TimelineAttackState>& type) {
  type.Base<NamedAttackState>();
  type.Fields<&TimelineAttackState::effect>();
}

void TimelineAttackState::InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) {
  StateController::InitState(machine, enemy);
  effect.Initialize(*this, enemy.Self(), TimelineDamage());
}

void TimelineAttackState::OnEnter() {
  owner->FaceTarget();
  NamedAttackState::OnEnter();
  effect.ResetAction();
}

void TimelineAttackState::OnUpdate() {
  StateController::OnUpdate();
  Act();
  effect.OnUpdate(stateTimeElapsed);
}

void TimelineAttackState::OnExit() {
  NamedAttackState::OnExit();
  effect.ExitAction();
}

}  // namespace enemies
