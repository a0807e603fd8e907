#include "enemies/states/attacks/attack_state.h"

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
  if (attackState == AttackState::Prepare && stateTimeElapsed > window.x) {
    attackState = AttackState::Attack;
  } else if (attackState == AttackState::Attack && stateTimeElapsed > window.y) {
    attackState = AttackState::End;
  } else {
    return false;
  }
  return true;
}

}  // namespace enemies
