/*
 * Plays out what a blow does to an enemy: one state knocks it back along a curve and turns it
 * round, the other fits a growing enemy's model to its reduced health.
 */
#include "enemies/states/life/hurt_states.h"

#include "enemies/body/pluggable_enemy.h"
#include "enemies/states/life/spawn_states.h"
#include "engine/animation/animator.h"

namespace enemies {

REGISTER_TYPE(HurtBackStateController, StateController);
REGISTER_TYPE(HurtAffectScaleStateController, StateController);

void HurtBackStateController::Describe(Type<HurtBackStateController>& type) {
  using T = HurtBackStateController;
  type.Fields<&T::curve, &T::distanceScale, &T::heavyScale>();
}

void HurtBackStateController::OnEnter() {
  StateController::OnEnter();
  owner->Animator().SetTrigger("BigHurt");
  // Distances are measured from the start of the blow, so a leftover value would make the first
  // step jump.
  previousDistance = 0;
}

void HurtBackStateController::OnUpdate() {
  StateController::OnUpdate();
  const float time = GetNormalizedTime(duration);
  const float reach = owner->HurtBackDistanceScale() * (owner->DeadKnock() ? heavyScale : distanceScale);
  const float distance = curve.Evaluate(time) * reach;
  // The curve gives the total distance, and the exchange turns it into this frame's step. Going
  // from 0.5 to 0.8 yields -0.3 along forward, which is 0.3 backward.
  owner->Walk(owner->Self().Forward() * (std::exchange(previousDistance, distance) - distance));
  owner->TurnToward(-owner->HurtDirection(), time);
}

void HurtAffectScaleStateController::Describe(Type<HurtAffectScaleStateController>& type) {
  type.Fields<&HurtAffectScaleStateController::initState>();
}

void HurtAffectScaleStateController::OnEnter() {
  StateController::OnEnter();
  // The spawn state holds the scale range and the starting health, so initState must be set.
  initState->FitModelToHealth();
}

}  // namespace enemies
