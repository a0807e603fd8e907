#include "bosses/thunder/falling_thunder.h"

#include "bosses/thunder/point_patterns.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "engine/animation/animator.h"
#include "engine/scene/templates.h"

namespace bosses {

REGISTER_TYPE(FallingThunder, TimedStrike, combat::IProjectile);
REGISTER_TYPE(ThunderFallingStateController, enemies::TimelineState);

void ThunderFallingStateController::Describe(Type<ThunderFallingStateController>& type) {
  using T = ThunderFallingStateController;
  type.Fields<&T::thunderCountConfig, &T::thunderAngleConfig, &T::thunderDurationConfig, &T::thunderDistanceRange,
              &T::thunderTemplate>();
  type.Methods<&T::PlayAnimation, &T::PrepareFallingAttack, &T::DoThunderFallingAttack>();
}

void ThunderFallingStateController::OnEnter() {
  TimelineState::OnEnter();
  currentStage = owner->AttackStage();
  PlayAnimation();
}

void ThunderFallingStateController::OnExit() {
  TimelineState::OnExit();
  RecordAttackTime();
}

void ThunderFallingStateController::PlayAnimation() { owner->Animator().Play("ATK1", 1); }

void ThunderFallingStateController::PrepareFallingAttack() {
  thunderFallingTask.Stop();
  thunderFallingTask = StartRoutine(Storm());
}

Routine ThunderFallingStateController::Storm() {
  DoThunderFallingAttack();
  const float taskDuration = ForStage(thunderDurationConfig, currentStage);
  for (float taskTimer = Time::Delta(); taskTimer <= taskDuration; taskTimer += Time::Delta()) {
    if (thunderInstanceContainer.empty()) DoThunderFallingAttack();
    co_await NextFrame();
  }
}

void ThunderFallingStateController::DoThunderFallingAttack() {
  const int count = ForStage(thunderCountConfig, currentStage);
  if (count <= 0) return;
  const Vec3 center = enemies::RoomCenter(*owner);
  for (const Vec3 direction :
       BossPointTest::CalculateDirection(count, owner->Self().Forward(), ForStage(thunderAngleConfig, currentStage))) {
    const Vec3 position = center + direction * Random::Range(thunderDistanceRange.x, thunderDistanceRange.y);
    const Ref<FallingThunder> thunder = Instantiate(thunderTemplate, position, LookRotation(Flat(direction)));
    thunder->RecycleAction = {this, &ThunderFallingStateController::Recycle};
    thunder->InitFallingThunder(owner->Self(), owner->AttackPoint());
    thunderInstanceContainer.emplace_back(thunder->Self());
  }
}

void ThunderFallingStateController::Recycle(SceneObject& thunder) {
  std::erase(thunderInstanceContainer, &thunder);
  Destroy(thunder);
}

void ThunderFallingStateController::CancelRoutine() {
  thunderFallingTask.Stop();
  for (const Ref<SceneObject>& thunder : std::exchange(thunderInstanceContainer, {})) Destroy(thunder);
}

}  // namespace bosses
