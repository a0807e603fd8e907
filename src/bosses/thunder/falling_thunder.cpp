/*
 * Drops volleys of bolts around a point, and keeps a storm of them going for a time that depends
 * on the boss's stage. The storm is a routine that calls a new volley whenever
 * thunderInstanceContainer is empty, and bolts leave that list through Recycle as they finish.
 * OnExit leaves the routine running; CancelRoutine ends it early and clears its bolts.
 */
#include "bosses/thunder/falling_thunder.h"

#include "bosses/boss_parts.h"
#include "combat/hazards/point_patterns.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "engine/animation/animator.h"
#include "engine/scene/templates.h"

namespace bosses {

std::vector<Ref<SceneObject>> CallThunderVolley(const ThunderVolley& volley) {
  std::vector<Ref<SceneObject>> thunders;
  if (volley.count <= 0) return thunders;
  SceneObject& boss = volley.boss.Self();
  for (const Vec3 direction :
       combat::BossPointTest::CalculateDirection(volley.count, boss.Forward(), volley.minAngle)) {
    const Vec3 position = volley.center + direction * Random::Range(volley.distanceRange.x, volley.distanceRange.y);
    const Ref<FallingThunder> thunder = Instantiate(volley.thunderTemplate, position, LookRotation(Flat(direction)));
    thunder->RecycleAction = volley.recycle;
    thunder->InitFallingThunder(boss, volley.boss.AttackPoint());
    thunders.emplace_back(thunder->Self());
  }
  return thunders;
}

REGISTER_TYPE(FallingThunder, combat::TimedStrike, combat::IProjectile);
REGISTER_TYPE(ThunderFallingStateController, enemies::TimelineState);

void ThunderFallingStateController::Describe(Type<ThunderFallingStateController>& type) {
  using T = ThunderFallingStateController;
  type.Fields<&T::thunderCountConfig, &T::thunderAngleConfig, &T::thunderDurationConfig, &T::thunderDistanceRange,
              &T::thunderTemplate>();
  type.Methods<&T::PlayAnimation, &T::PrepareFallingAttack, &T::DoThunderFallingAttack>();
}

void ThunderFallingStateController::OnEnter() {
  TimelineState::OnEnter();
  // Read once on entry, so a stage change during the storm does not alter its volleys until the
  // state is entered again.
  currentStage = owner->AttackStage();
  PlayAnimation();
}

void ThunderFallingStateController::OnExit() {
  TimelineState::OnExit();
  RecordAttackTime();
}

void ThunderFallingStateController::PlayAnimation() { owner->Animator().Play("ATK1", 1); }

void ThunderFallingStateController::PrepareFallingAttack() {
  // A storm still running from an earlier visit is stopped, so that only one fills the container.
  // Its bolts stay listed, and the new storm's later volleys wait for them too.
  thunderFallingTask.Stop();
  thunderFallingTask = StartRoutine(Storm());
}

Routine ThunderFallingStateController::Storm() {
  DoThunderFallingAttack();
  const float taskDuration = ForStage(thunderDurationConfig, currentStage);
  // The timer starts at one frame's time and the end is inclusive: at 0.25 seconds a frame, a
  // duration of 1 gives four passes, at 0.25, 0.5, 0.75 and 1.
  for (float taskTimer = Time::Delta(); taskTimer <= taskDuration; taskTimer += Time::Delta()) {
    if (thunderInstanceContainer.empty()) DoThunderFallingAttack();
    co_await NextFrame();
  }
}

void ThunderFallingStateController::DoThunderFallingAttack() {
  std::ranges::move(CallThunderVolley({.thunderTemplate = thunderTemplate,
                                       .boss = *owner,
                                       .center = enemies::RoomCenter(*owner),
                                       .count = ForStage(thunderCountConfig, currentStage),
                                       .minAngle = ForStage(thunderAngleConfig, currentStage),
                                       .distanceRange = thunderDistanceRange,
                                       .recycle = {this, &ThunderFallingStateController::Recycle}}),
                    std::back_inserter(thunderInstanceContainer));
}

void ThunderFallingStateController::Recycle(SceneObject& thunder) {
  // An entry left behind would keep the list from emptying, and the storm would call no more
  // volleys.
  std::erase(thunderInstanceContainer, &thunder);
  Destroy(thunder);
}

void ThunderFallingStateController::CancelRoutine() {
  thunderFallingTask.Stop();
  // The member list is emptied before the first bolt is destroyed, so the loop walks a separate
  // list that Recycle cannot change.
  for (const Ref<SceneObject>& thunder : std::exchange(thunderInstanceContainer, {})) Destroy(thunder);
}

}  // namespace bosses
