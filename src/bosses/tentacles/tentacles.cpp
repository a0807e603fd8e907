/*
 * Carries out a chain of strikes by moving one big tentacle to the place of one small tentacle
 * after another. The timeline makes the first strike through DoAttack. Each finished strike
 * reports back through RecycleTenacle, which either asks for another, carried out by the next
 * OnUpdate, or plays the end animation.
 */
#include "bosses/tentacles/tentacles.h"

#include <limits>

#include "bosses/hastur/hastur_move_state.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"

namespace bosses {

REGISTER_TYPE(BossDTenacle, combat::TimedStrike);
REGISTER_TYPE(TenacleAttackStateController, enemies::TimelineState);

void BossDTenacle::Describe(Type<BossDTenacle>& type) {
  using T = BossDTenacle;
  type.Fields<&T::mainAnimator>();
  type.Methods<&T::DoAttack, &T::HideSmallTenacle, &T::EnableSmallTenacle>();
}

void BossDTenacle::InitTenacle(float damagePoint, const Ref<Animator>& small, Callback<void(SceneObject&)> recycle) {
  smallTenacle = small;
  RecycleAction = std::move(recycle);
  Begin(Self(), damagePoint);
}

void BossDTenacle::DoAttack() { mainAnimator->Play("ATK1", 0); }

void BossDTenacle::HideSmallTenacle() { smallTenacle->Play("Hide", 0); }

void BossDTenacle::EnableSmallTenacle() { smallTenacle->Play("Birth", 0); }

void TenacleAttackStateController::Describe(Type<TenacleAttackStateController>& type) {
  using T = TenacleAttackStateController;
  type.Fields<&T::moveState, &T::attackCount, &T::tenacle, &T::tenacleAnimator>();
  type.Methods<&T::DoAttack, &T::DisableTenacle>();
}

void TenacleAttackStateController::OnEnter() {
  TimelineState::OnEnter();
  selectedIndexes.clear();
  prepareTimer = 0;
  pendingAttack = markEnd = false;
  owner->Animator().Play("ATK1_Start", 1, 0);
  tenacleAnimator->Self().SetActive(true);
  tenacleAnimator->Play("ATK1", 0, 0);
}

void TenacleAttackStateController::OnUpdate() {
  if (std::exchange(pendingAttack, false)) DoAttack();
  // Until the last strike is over, the base update is skipped and prepareTimer alone moves the
  // timeline; afterwards the timeline stands still and the base update takes over.
  if (markEnd) return StateController::OnUpdate();
  prepareTimer += Time::Delta();
  effect.OnUpdate(prepareTimer);
}

void TenacleAttackStateController::OnExit() {
  TimelineState::OnExit();
  DisableTenacle();
  RecordAttackTime();
}

void TenacleAttackStateController::DisableTenacle() { tenacleAnimator->Self().SetActive(false); }

void TenacleAttackStateController::DoAttack() {
  ChooseSpot();
  const Ref<Animator> small = moveState->SmallTentacle().at(currentIndex);
  SceneObject& big = tenacle->Self();
  big.SetActive(true);
  big.SetPosition(small->Self().Position());
  // The direction is measured from the big tentacle's own position, so it has to be moved first.
  big.SetForward(Flat(owner->AimPoint() - big.Position()));
  tenacle->InitTenacle(owner->AttackPoint(), small, {this, &TenacleAttackStateController::RecycleTenacle});
}

void TenacleAttackStateController::ChooseSpot() {
  const std::vector<Ref<Animator>>& spots = moveState->SmallTentacle();
  float nearest = std::numeric_limits<float>::max();
  for (int index = 0; index < std::ssize(spots); ++index) {
    if (index == moveState->PreviousPointIndex() || std::ranges::count(selectedIndexes, index) > 0) continue;
    const float distance = glm::distance(spots[index]->Self().Position(), owner->AimPoint());
    if (distance >= nearest) continue;
    nearest = distance;
    currentIndex = index;
  }
  // Pushed even when no spot was free and currentIndex kept its old value, because the length of
  // this list is also the number of strikes made.
  selectedIndexes.push_back(currentIndex);
}

void TenacleAttackStateController::RecycleTenacle(SceneObject& object) {
  object.SetActive(false);
  // With attackCount 2 the list holds 1, 2 and then 3 entries; only 3 is greater, so the third
  // strike is the last.
  markEnd = std::ssize(selectedIndexes) > attackCount;
  // The next strike waits for OnUpdate, as starting it here would set the tentacle going again
  // inside its own recycle callback.
  pendingAttack = !markEnd;
  if (markEnd) owner->Animator().Play("ATK1_End", 1, 0);
}

}  // namespace bosses
