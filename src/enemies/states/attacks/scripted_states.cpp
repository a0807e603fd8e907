/*
 * Holds two attack states: one that adds nothing to the timeline it inherits, and one in which the
 * enemy blows itself up. The latter loads its explosion on entry, sets it off once after a
 * countdown, and does the bookkeeping of a death on exit.
 */
#include "client/client_service.h"
#include "combat/buffs/buff_controller.h"
#include "enemies/body/explosion.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "enemies/states/attacks/attack_state.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/particles/particle_player.h"

namespace enemies {

namespace ParticlePlayer = presentation::ParticlePlayer;

namespace {

/// An attack that is all timeline.
class RecyclableAttackStateController : public TimelineAttackState {
 public:
  static void Describe(Type<RecyclableAttackStateController>&) {}
};
REGISTER_TYPE(RecyclableAttackStateController, TimelineAttackState);

/// Blows itself up. It counts as dead once it leaves this state.
class ExplosionAttackStateController : public NamedAttackState {
 public:
  static void Describe(Type<ExplosionAttackStateController>& type) {
    using T = ExplosionAttackStateController;
    type.Fields<&T::attackTime, &T::idleFx, &T::hintFx, &T::explosion>();
  }

 private:
  void OnEnter() override {
    NamedAttackState::OnEnter();
    owner->FaceTarget();
    owner->Animator().SetTrigger("Dead");
    // Others can walk through the body from here on.
    owner->Controller().SetEnabled(false);
    // Sender and damage are filled in on entry, so the blast uses the attack point of that moment,
    // even if it changes during the countdown.
    explosion.sender = owner->Self();
    explosion.damage = owner->AttackPoint();
    ParticlePlayer::PlayFx(hintFx);
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    // attackState leaves Prepare together with the blast, which keeps later frames from detonating
    // again.
    if (attackState != AttackState::Prepare || !CheckIfCountDownElapsed(attackTime)) return;
    attackState = AttackState::Attack;
    ParticlePlayer::StopFx(hintFx);
    explosion.Detonate(*owner);
  }
  void OnExit() override {
    NamedAttackState::OnExit();
    owner->IgnoreTargetCollision(false);
    owner->DisableObstacle();
    if (owner->Buffs()) owner->Buffs()->ClearBuff();
    // This does not depend on the countdown: an enemy taken out of the state early is marked dead
    // as well, without a blast.
    owner->SetIsDead(true);
    client::Server().StatisticsHandbookItems(owner->EnemyItemID(), data::ItemType::Enemy, 1);
    ParticlePlayer::StopFx(idleFx);
    LeavePositionMonitor(*owner);
  }

  float attackTime = 0;
  Ref<ParticleSystem> idleFx;
  Ref<ParticleSystem> hintFx;
  EnemyExplosionPara explosion;
};
REGISTER_TYPE(ExplosionAttackStateController, NamedAttackState);

}  // namespace
}  // namespace enemies
