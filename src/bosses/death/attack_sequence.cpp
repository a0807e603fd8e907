/*
 * Runs a sequence of randomly weighted attacks and the teleport that belongs to it. Entering the
 * sequence loads the count for the current stage and fresh weights; from then on each `Decide`
 * call spends one attack, until the count is used up and the time-over transitions are checked
 * instead. The teleport picks its landing point on entry, moves the boss there after a set time,
 * and passes its own `Decide` on to the sequence, so both draw on the same count.
 */
#include "bosses/death/attack_sequence.h"

#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "foundation/sensors/physics_utility.h"

namespace bosses {

REGISTER_TYPE(BossANormalAttackStateController, enemies::CompositeMonoState, enemies::ICodedDecision);
REGISTER_TYPE(BossATeleportationStateController, enemies::StateController, enemies::ICodedDecision);

void BossANormalAttackStateController::AttackWeightConfig::Describe(Type<AttackWeightConfig>& type) {
  type.Fields<&AttackWeightConfig::stateName, &AttackWeightConfig::weight>();
}

void BossANormalAttackStateController::Describe(Type<BossANormalAttackStateController>& type) {
  using T = BossANormalAttackStateController;
  type.Fields<&T::weightConfigA, &T::weightConfigB, &T::attackCount, &T::weightDecrease, &T::compositeStateName,
              &T::attackStates>();
  type.Getters<&T::CurrentAttackCount>();
}

void BossANormalAttackStateController::InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) {
  CompositeMonoState::InitState(machine, enemy);
  // `front()` on an empty vector is undefined, so an empty list is kept away from it;
  // OnCheckContent reports that case.
  Init({}, attackStates.empty() ? "" : attackStates.front()->Name(), attackStates);
}

void BossANormalAttackStateController::OnEnter() {
  CompositeMonoState::OnEnter();
  // Unlike `ForStage`, `at` has no fallback to the last entry: it throws for a stage without one.
  currentAttackCount = attackCount.at(owner->AttackStage());
  totalWeight = weightConfigA.weight + weightConfigB.weight;
  weightConfigA.currentWeight = weightConfigA.weight;
  weightConfigB.currentWeight = weightConfigB.weight;
}

void BossANormalAttackStateController::Decide() {
  if (currentAttackCount <= 0) return CheckTimeOverTransitions(*this);
  // With weights 3 and 1 and a decrease of 1, A holds 3/4 at first; once A is chosen, both stand
  // at 2 and A holds 1/2.
  weightConfigA.propability = weightConfigA.currentWeight / totalWeight;
  weightConfigB.propability = weightConfigA.propability + weightConfigB.currentWeight / totalWeight;
  const bool isA = Random::Range(0.0f, 1.0f) < weightConfigA.propability;
  AttackWeightConfig& chosen = isA ? weightConfigA : weightConfigB;
  AttackWeightConfig& other = isA ? weightConfigB : weightConfigA;
  ChangeState(chosen.stateName);
  // Unbounded: a weight pushed below zero keeps its attack out until the other has been chosen enough.
  chosen.currentWeight -= weightDecrease;
  // What one loses the other gains, so the sum stays at `totalWeight` and the divisions above need
  // no new total.
  other.currentWeight += weightDecrease;
  --currentAttackCount;
}

void BossANormalAttackStateController::OnCheckContent() {
  if (attackStates.empty()) Log::Error(this, "attackStates is empty");
  if (weightConfigA.weight + weightConfigB.weight <= 0) Log::Error(this, "the two weights must add up to more than 0");
}

void BossATeleportationStateController::Describe(Type<BossATeleportationStateController>& type) {
  using T = BossATeleportationStateController;
  type.Fields<&T::preferDistance, &T::obstacleLayer, &T::detextBoxSize, &T::detectOffset, &T::dissolveInPoint,
              &T::dissovleMaterial, &T::meshRenderer, &T::attackController, &T::effect>();
}

void BossATeleportationStateController::InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) {
  StateController::InitState(machine, enemy);
  effect.Initialize(*this, Self(), CriticalDamage());
}

void BossATeleportationStateController::OnEnter() {
  StateController::OnEnter();
  dissolvedIn = false;
  originalMaterial = meshRenderer->SharedMaterial();
  meshRenderer->SetSharedMaterial(dissovleMaterial);
  owner->Animator().SetTrigger("Dissolve");
  effect.ResetAction();
  // Fixed here, before the fade: the target may have moved by the time Reappear uses the point,
  // and only the facing is worked out afresh.
  targetPosition = ChooseLandingPoint();
}

void BossATeleportationStateController::OnUpdate() {
  StateController::OnUpdate();
  if (!dissolvedIn && stateTimeElapsed > dissolveInPoint) Reappear();
}

void BossATeleportationStateController::OnExit() {
  // Needed even when the state is cut short, as the dissolve material stays on from OnEnter until
  // here.
  meshRenderer->SetSharedMaterial(originalMaterial);
  effect.ExitAction();
}

void BossATeleportationStateController::Decide() { attackController->Decide(); }

// Tries the sides of the target in quarter turns. Starting at 90 degrees from the boss's
// direction, it goes on to 180, the far side, then 270, then 0, the boss's own side; a fourth turn
// is back at the first.
Vec3 BossATeleportationStateController::ChooseLandingPoint() const {
  const auto& target = owner->CurrentTarget();
  if (!target) return owner->Self().Position();
  const Vec3 quarry = target->TargetPosition();
  const Vec3 origin = quarry + detectOffset;
  const Vec3 back = -Normalized(quarry - owner->Self().Position());
  Vec3 side = Yaw(Random::Range(0.0f, 1.0f) > 0.5f ? 90 : -90) * back;
  // After four blocked sides the first is taken after all.
  for (int tries = 0; tries < 4 && !IsSideFree(origin, side, quarry); ++tries) side = Yaw(90) * side;
  const Vec3 landing = quarry + side * preferDistance;
  // Not past a locked door or over the edge, where it would fall out of the fight: then it stays where it is.
  return CanStand(quarry, landing) ? landing : owner->Self().Position();
}

bool BossATeleportationStateController::IsSideFree(Vec3 origin, Vec3 side, Vec3 quarry) const {
  constexpr float kMargin = 1.5f;
  // At a distance of 4 the sweep runs 5.5, so an obstacle just behind the landing point blocks the
  // side as well.
  const bool isClear = PhysicsUtility::SweepBox(origin, detextBoxSize, LookRotation(side), side,
                                                preferDistance + kMargin, obstacleLayer, Triggers::Ignore)
                           .empty();
  return isClear && CanStand(quarry, quarry + side * preferDistance);
}

bool BossATeleportationStateController::CanStand(Vec3 quarry, Vec3 point) {
  constexpr float kFooting = 0.5f;
  // The ground point serves the test alone: the landing keeps its own coordinates, up to 0.5 away
  // from it.
  const std::optional<Vec3> ground = Navigation::NearestPoint(point, kFooting);
  return ground && Navigation::HasPath(quarry, *ground);
}

void BossATeleportationStateController::Reappear() {
  SceneObject& boss = owner->Self();
  boss.SetPosition(targetPosition);
  if (const auto& target = owner->CurrentTarget())
    boss.SetForward(Normalized(target->TargetPosition() - targetPosition));
  dissolvedIn = true;
  meshRenderer->SetSharedMaterial(dissovleMaterial);
  owner->Animator().Play("DissolveIn", 4);
  effect.OnUpdate(stateTimeElapsed);
}

}  // namespace bosses
