/*
 * Begins and ends a page-turning attack: entering raises Attack and fires Page, leaving records
 * the attack time, and Quarry asks for the current target anew at each call.
 */
#include "bosses/book/book_attack_state.h"

#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"

namespace bosses {

void BookAttackState::OnEnter() {
  TimelineState::OnEnter();
  owner->Animator().SetBool("Attack", true);
  owner->Animator().SetTrigger("Page");
}

void BookAttackState::OnExit() {
  TimelineState::OnExit();
  RecordAttackTime();
}

Ref<SceneObject> BookAttackState::Quarry() const {
  return owner->CurrentTarget() ? &owner->CurrentTarget()->TargetTransform() : nullptr;
}

}  // namespace bosses
