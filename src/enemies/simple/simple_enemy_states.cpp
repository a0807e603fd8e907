/*
 * Builds and runs the behaviour of a simple enemy as named states over one shared owner. The
 * normal round goes from idling to AttackWaitState, on to a combo, skill or dash, and back to
 * waiting; a target lost or too far away leads through MoveBackState. Hurt, dizzy and dead states
 * interrupt that round. States keep only their own timers and progress, while energy, target and
 * configs live on the owner. Anything a state switches on, such as an attack box, an effect or an
 * ignored collision, must be undone in its OnExit, because an interruption can end it at any
 * point.
 */
#include "combat/attacks/attack_box.h"
#include "combat/buffs/buff_controller.h"
#include "dungeon/drops/drop_controller.h"
#include "enemies/ai/field_of_view_controller.h"
#include "enemies/body/enemy_attribute.h"
#include "enemies/body/run_links.h"
#include "enemies/info/enemy_info_item.h"
#include "enemies/simple/enemy_attack.h"
#include "enemies/simple/simple_enemy.h"
#include "enemies/simple/walkers.h"
#include "enemies/states/attacks/attack_state.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/material.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/renderer.h"
#include "foundation/sensors/sensor_controller.h"
#include "presentation/particles/particle_player.h"

// Every timer here runs on scaled time.
namespace enemies {

namespace ParticlePlayer = presentation::ParticlePlayer;
namespace Fx = presentation::ConfigurableFxUtility;

/// A state with a timer that restarts at each entry.
class SimpleEnemyTimedState : public State<SimpleEnemy> {
 public:
  // The length is copied when the state is built, which OnWake does once. A later change to the
  // config field it came from does not alter the timer.
  SimpleEnemyTimedState(SimpleEnemy& owner, HierarchicalStateMachine& hsm, float seconds, std::string name = {})
      : State(owner, hsm, std::move(name)), timer(seconds) {}

  // A derived OnEnter has to call this. Without it the state would resume with the ended timer of
  // its last visit and could leave on its first update.
  void OnEnter() override { timer.Reset(); }

 protected:
  Timer timer;
};

// The machine starts here. It adds nothing to State, so the change to another state has to come
// from outside it.
class SimpleEnemy::PendingState : public State<SimpleEnemy> {
 public:
  using State::State;
};

class SimpleEnemy::SpawnState : public SimpleEnemyTimedState {
 public:
  // The string is the key that ChangeState looks for, so renaming a state means changing each call
  // that names it.
  SpawnState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : SimpleEnemyTimedState(owner, hsm, owner.deathConfig.dissolveInTime, "SpawnState") {}

  void OnEnter() override {
    SimpleEnemyTimedState::OnEnter();
    // One large downward move puts the enemy on the ground at once, since the controller stops at
    // the first floor it meets.
    owner->characterController->Move({0, -10, 0});
  }
  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState("IdleState");
  }
  void OnExit() override {
    owner->ResetAnimator();
    // DeadState saves originalMaterial when it starts to dissolve. An enemy that has not died yet
    // may have none, and then keeps the material it wears.
    if (owner->deathConfig.meshRenderer && owner->deathConfig.originalMaterial) {
      owner->deathConfig.meshRenderer->SetSharedMaterial(owner->deathConfig.originalMaterial);
    }
    owner->SetBodyAttack(true);
  }
};

/// Looks out for the player, and wanders meanwhile where its spawn point allows it.
class SimpleEnemy::IdleState : public State<SimpleEnemy> {
 public:
  using State::State;

  void OnEnter() override {
    owner->fovController->StartTargetCheck();
    // Both the controller and the config switch are needed to start a patrol, while OnExit asks
    // only for the controller, so a patrol is stopped even if the switch was turned off meanwhile.
    if (owner->patrolController && owner->additionConfig.enablePatrol) {
      owner->patrolController->SetEnabled(true);
      owner->patrolController->StartMove(owner->animator);
      owner->SetSpeed(1);
    }
    LeavePositionMonitor(*owner);
  }
  void OnExit() override {
    owner->fovController->StopTargetCheck();
    if (owner->patrolController) {
      owner->patrolController->SetEnabled(false);
      owner->SetSpeed(0);
    }
    JoinPositionMonitor(*owner);
  }
};

/// Between attacks: aims, closes in, refills its energy, and strikes once its wait is over.
class SimpleEnemy::AttackWaitState : public CompositeState<SimpleEnemy> {
 public:
  AttackWaitState(SimpleEnemy& owner, HierarchicalStateMachine& hsm) : CompositeState(owner, hsm, "AttackWaitState") {}

  void OnEnter() override {
    BranchState::OnEnter();
    // A hurt does not start the wait again.
    if (hsm->PreviousStateName() != "HurtState") {
      // The wait is drawn afresh on each entry that does not come from a hurt. With a range of 1
      // to 3, one visit may wait 1.4 seconds and the next 2.7.
      const Vec2 range = owner->enemyAttribute.attackWaitRange;
      waitTimer = Timer(Random::Range(range.x, range.y));
    }
    // Decided once for the whole stay: an enemy that enters with more than its normal energy gains
    // nothing until it enters again.
    refill = owner->enemyAttribute.currentEnergy <= owner->enemyAttribute.energy;
  }
  void OnUpdate() override {
    owner->UpdateTenacityTimer();
    // DeadState switches the controller off during a death, so an enemy found waiting without one
    // is finished here, before its child state can move it.
    if (!owner->characterController->Enabled()) return owner->Kill();
    BranchState::OnUpdate();
    EnemyAttackAttribute& attribute = owner->enemyAttribute;
    if (refill) attribute.currentEnergy += attribute.energyRecoverSpeed;
    waitTimer.Update();
    const bool aiming = hsm->CurrentStateName() == "AttackWaitState::PreAttackWaitState";
    // Three conditions must hold together. Blows subtract their cost without a lower limit, so
    // currentEnergy may be negative here, and the strike then waits for the refill even though the
    // timer is over. While the enemy is still closing in, only one with enableDashAttack may
    // strike.
    if (waitTimer.IsEnd() && attribute.currentEnergy > attribute.energyRecoverSpeed &&
        (aiming || owner->enableDashAttack)) {
      owner->HandleAttack();
    }
    const float range = attribute.maxBattleDistance;
    const auto distance2 = owner->SquaredDistanceToTarget();
    // Distances are compared as squares, which spares a square root: with maxBattleDistance 10 the
    // chase is given up above 100.
    if (!owner->currentTarget || owner->currentTarget->IsDead() || distance2 > range * range) {
      hsm->ChangeState("MoveBackState");
    }
  }
  void OnExit() override {
    BranchState::OnExit();
    owner->enemyAttribute.currentProbality = 0;
  }

  /// The hurt state lets it run on.
  Timer waitTimer;

 private:
  bool refill = false;
};

class SimpleEnemy::PreAttackWaitState : public SimpleEnemyTimedState {
 public:
  PreAttackWaitState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : SimpleEnemyTimedState(owner, hsm, owner.attackWaitConfig.prepareDuration, "PreAttackWaitState") {}

  void OnUpdate() override {
    if (!owner->currentTarget) return hsm->ChangeState("IdleState");
    timer.Update();
    owner->TurnToward(owner->FlatDirectionToTarget(), timer.NormalizedTime());
    // Closing in starts beyond the far end of preferDistanceRange and stops inside the near end.
    // With a range of 2 to 5, an enemy at 6 walks until it is nearer than 2, then stands until the
    // player is beyond 5. The gap keeps it from switching back and forth at one distance.
    const float far = owner->attackWaitConfig.preferDistanceRange.y;
    if (timer.IsEnd() && owner->SquaredDistanceToTarget() > far * far) {
      hsm->ChangeState("AttackWaitState::CloseTargetState");
    }
  }
};

class SimpleEnemy::CloseTargetState : public State<SimpleEnemy> {
 public:
  using State::State;

  void OnEnter() override {
    owner->SetSpeed(1);
    // Needs a target. PreAttackWaitState, which leads here, returns before this change when there
    // is none.
    owner->navController->SetTarget(&owner->currentTarget->TargetTransform());
    owner->navController->StartMove();
  }
  void OnUpdate() override {
    const float near = owner->attackWaitConfig.preferDistanceRange.x;
    // A lost target gives a zero offset, which lies inside a near distance above zero, so the
    // chase ends instead of reading a missing target.
    const Vec3 offset =
        owner->currentTarget ? Flat(owner->currentTarget->TargetPosition() - owner->Self().Position()) : Vec3{};
    if (SquaredLength(offset) < near * near) hsm->ChangeState("AttackWaitState::PreAttackWaitState");
  }
  void OnExit() override {
    owner->SetSpeed(0);
    owner->navController->SetTarget(nullptr);
    owner->navController->StopMove();
  }
};

/// Walks back to where it spawned, looking out on the way.
class SimpleEnemy::MoveBackState : public State<SimpleEnemy> {
 public:
  using State::State;

  void OnEnter() override {
    constexpr float kArrived = 0.5f;
    owner->fovController->StartTargetCheck();
    owner->SetSpeed(1);
    // MoveBack drops the followed target and sets the stopping distance to zero, so the enemy
    // heads for the spawn point itself and not for a place short of it.
    owner->navController->MoveBack(owner->startPosition);
    arrived = kArrived;
  }
  void OnUpdate() override {
    // GetStopDistance gives the distance still to go, so the walk counts as done within half a
    // unit of the spawn point.
    if (owner->navController->GetStopDistance() < arrived) hsm->ChangeState("IdleState");
  }
  void OnExit() override {
    owner->fovController->StopTargetCheck();
    owner->SetSpeed(0);
    owner->navController->StopMove();
  }

 private:
  float arrived = 0;
};

/// Draws a sequence of blows and plays them in turn.
class SimpleEnemy::ComboAttackState : public CompositeState<SimpleEnemy> {
 public:
  ComboAttackState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : CompositeState(owner, hsm, "ComboAttackState") {}

  // The child state runs first, then the tenacity timer, which is updated here once for all the
  // blows so that they need not do it themselves.
  void OnUpdate() override {
    BranchState::OnUpdate();
    owner->UpdateTenacityTimer();
  }
};

class SimpleEnemy::PreComboAttackState : public SimpleEnemyTimedState {
 public:
  PreComboAttackState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : SimpleEnemyTimedState(owner, hsm, owner.attackDecideTime, "PreComboAttackState") {}

  void OnEnter() override {
    SimpleEnemyTimedState::OnEnter();
    owner->DrawAttackSequence();
    // A blow cut short while slowed by a hit leaves its reduced AttackSpeed in the animator, so a
    // new combo sets it back to normal.
    owner->animator->SetFloat("AttackSpeed", 1);
    owner->infoItem->SetEnableAttackHint(true);
  }
  void OnUpdate() override {
    timer.Update();
    // Without a target the enemy's own forward serves as the direction, so the turn leaves it
    // facing as it was.
    const Vec3 toTarget = owner->currentTarget ? owner->currentTarget->TargetPosition() - owner->Self().Position()
                                               : owner->Self().Forward();
    owner->TurnToward(Normalized(toTarget), timer.NormalizedTime());
    if (timer.IsEnd()) owner->SwitchAttackComboState();
  }
  void OnExit() override { owner->infoItem->SetEnableAttackHint(false); }
};

/// What a blow or the skill does over its timer: the lunge, the window of its box, and its effects.
class SimpleEnemy::Blow {
 public:
  explicit Blow(ComboAttackConfig& config) : config(config), timer(config.duration) {}

  // Resets everything that one run changes, because the same Blow object is used again each time
  // its state is entered.
  void Begin() {
    timer.Reset();
    attackState = AttackState::Prepare;
    previousZ = 0;
    Fx::StopFx(config.effectConfigs);
  }
  void Step(SimpleEnemy& enemy) {
    timer.Update();
    if (enemy.currentTarget) {
      // The curve gives the total distance so far, so each step moves by its growth: from 0.2 to
      // 0.5 moves 0.3 forward. The offset starts the curve further along, and the clamp keeps the
      // sum within the curve's range of 0 to 1.
      const float z = config.moveCurve.Evaluate(Clamp01(timer.NormalizedTime() + config.curveOffsetTime));
      enemy.characterController->Move(WithY(enemy.Self().Forward() * (z - previousZ), -10));
      previousZ = z;
    }
    // The box opens after attackValidRange.x and closes after attackValidRange.y. The two are
    // branches of one test, so they never happen in the same step, and even a very short window
    // stays open until the next one. attackState does not go back when a hit turns the timer back,
    // so the attack is not started twice.
    if (attackState == AttackState::Prepare && timer.Exceed(config.attackValidRange.x)) {
      attackState = AttackState::Attack;
      if (config.attackBox) config.attackBox->SetEnable(true);
      if (config.attack) config.attack->Attack(enemy.currentTarget ? &enemy.currentTarget->TargetTransform() : nullptr);
    } else if (attackState == AttackState::Attack && timer.Exceed(config.attackValidRange.y)) {
      End();
    }
    Fx::UpdateAttackFx(timer, config.effectConfigs);
  }
  // Runs at the end of the window and again when the state exits, or on exit alone if the blow is
  // cut short. StopAttack can therefore come twice, or without an Attack before it.
  void End() {
    if (config.attackBox) config.attackBox->SetEnable(false);
    if (config.attack) config.attack->StopAttack();
    attackState = AttackState::End;
  }

  // A reference, not a copy: OnWake fills in the attack field only after the states are built, and
  // the blow has to see it.
  ComboAttackConfig& config;
  Timer timer;
  AttackState attackState = AttackState::Prepare;
  float previousZ = 0;
};

/// One blow of a combo. A blow that lands runs slower and longer.
class SimpleEnemy::ComboAttack : public State<SimpleEnemy> {
 public:
  ComboAttack(SimpleEnemy& owner, HierarchicalStateMachine& hsm, ComboAttackConfig& config, std::string name,
              std::string trigger)
      : State(owner, hsm, std::move(name)),
        blow(config),
        trigger(std::move(trigger)),
        animationSpeedTimer(owner.enemyAttribute.attackScaleDuration) {
    // The box must be set before the state is built, since this is the one place where the blow
    // subscribes to it.
    if (config.attackBox) config.attackBox->DamageEvent.Add(this, &ComboAttack::OnTargetAttacked);
  }

  void OnEnter() override {
    blow.Begin();
    owner->animator->SetTrigger(trigger);
    owner->FaceTarget();
    owner->enemyAttribute.currentEnergy -= blow.config.energy;
  }
  void OnUpdate() override {
    blow.Step(*owner);
    // A blow with others queued behind it hands over early, at comboAnimationPoint. The last one
    // finds the sequence empty and plays its timer out.
    if (blow.timer.Exceed(blow.config.comboAnimationPoint) && !owner->currentAttackSequence.empty()) {
      owner->SwitchAttackComboState();
    } else if (blow.timer.IsEnd()) {
      owner->SwitchAttackComboState();
    }
    // After a hit the animation follows attackTimeScale until animationSpeedTimer ends. That last
    // update writes a speed of 1, and later ones return here without touching the animator.
    if (!damagedTarget) return;
    animationSpeedTimer.Update();
    damagedTarget = !animationSpeedTimer.IsEnd();
    const float speed =
        damagedTarget ? owner->enemyAttribute.attackTimeScale.Evaluate(animationSpeedTimer.NormalizedTime()) : 1;
    owner->animator->SetFloat("AttackSpeed", speed);
  }
  void OnExit() override { blow.End(); }

 private:
  void OnTargetAttacked(SceneObject& target, const combat::SharedDamage&) {
    // The subscription lasts beyond the blow's turn, so a hit counts only while this blow is the
    // current state, and a defended hit does not slow it.
    if (owner->hsm.CurrentState().Get() != this || owner->CheckIfTargetDefenseAttack(target)) return;
    // Turning the timer back makes the blow last longer by the slowed stretch. With
    // attackScaleDuration 0.2, a hit at 0.5 seconds puts it back to 0.3, and the blow ends 0.2
    // later.
    blow.timer.IncreaseTimer(-owner->enemyAttribute.attackScaleDuration);
    damagedTarget = true;
    animationSpeedTimer.Reset();
  }

  Blow blow;
  std::string trigger;
  Timer animationSpeedTimer;
  bool damagedTarget = false;
};

class SimpleEnemy::SkillAttackState : public State<SimpleEnemy> {
 public:
  SkillAttackState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : State(owner, hsm, "SkillAttackState"), blow(owner.skillAttackConfig) {}

  void OnEnter() override {
    blow.Begin();
    owner->animator->Play("Skill", 2);
    owner->FaceTarget();
  }
  void OnUpdate() override {
    blow.Step(*owner);
    if (blow.timer.IsEnd()) hsm->ChangeState("AttackWaitState");
    // This state stands outside ComboAttackState, so it has to update the tenacity timer itself.
    owner->UpdateTenacityTimer();
  }
  void OnExit() override {
    blow.End();
    Fx::StopLoopFx(owner->skillAttackConfig.effectConfigs);
  }

 private:
  Blow blow;
};

// The wind-up before the dash: it turns to the target once, on entry, and does not follow it
// afterwards. The dash then runs along that facing.
class SimpleEnemy::PreDashState : public SimpleEnemyTimedState {
 public:
  PreDashState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : SimpleEnemyTimedState(owner, hsm, owner.dashAttackConfig.preDashDuration, "PreDashState") {}

  void OnEnter() override {
    SimpleEnemyTimedState::OnEnter();
    owner->animator->Play("PreBoost", 2, 0);
    owner->SetSpeed(0);
    owner->animator->SetFloat("AttackSpeed", 1);
    owner->FaceTarget();
    ParticlePlayer::PlayFx(owner->dashAttackConfig.preDashFx);
  }
  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState("DashAttackState");
  }
  void OnExit() override {
    owner->SetSpeed(0);
    ParticlePlayer::StopFx(owner->dashAttackConfig.preDashFx);
  }
};

class SimpleEnemy::DashAttackState : public SimpleEnemyTimedState {
 public:
  DashAttackState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : SimpleEnemyTimedState(owner, hsm, owner.dashAttackConfig.dashDuration, "DashAttackState") {}

  void OnEnter() override {
    SimpleEnemyTimedState::OnEnter();
    const DashAttackConfig& dash = owner->dashAttackConfig;
    owner->animator->SetTrigger("Boost");
    previousZ = 0;
    if (dash.attackBox) dash.attackBox->SetEnable(true);
    // The collider is kept in the state so that OnExit restores collision with the same one, even
    // if the enemy has changed or lost its target during the dash.
    targetCollider = owner->currentTarget ? owner->currentTarget->TargetCollider() : nullptr;
    if (targetCollider) owner->characterController->IgnoreCollision(*targetCollider, true);
    ParticlePlayer::PlaySmoothFx(dash.dashFx);
    if (dash.debuff && owner->buffController) owner->buffController->AddBuff(dash.debuff);
  }
  void OnUpdate() override {
    timer.Update();
    if (owner->currentTarget) {
      // The curve gives a share of dashDistance. With a distance of 6, growth from 0.25 to 0.5
      // moves the enemy 1.5 forward in that step.
      const float z =
          owner->dashAttackConfig.moveCurve.Evaluate(timer.NormalizedTime()) * owner->dashAttackConfig.dashDistance;
      owner->characterController->Move(WithY(owner->Self().Forward() * (z - previousZ), -10));
      previousZ = z;
    }
    if (timer.IsEnd()) hsm->ChangeState("AttackWaitState");
  }
  void OnExit() override {
    const DashAttackConfig& dash = owner->dashAttackConfig;
    if (dash.attackBox) dash.attackBox->SetEnable(false);
    owner->ResetAnimator();
    // Without this the enemy and the player could go on passing through each other after the dash.
    if (targetCollider) owner->characterController->IgnoreCollision(*targetCollider, false);
    ParticlePlayer::StopSmoothFx(dash.dashFx);
  }

 private:
  float previousZ = 0;
  Ref<Collider> targetCollider;
};

/// Slides back by the growth of a curve, as a blow pushes it.
class SimpleEnemy::KnockSlide {
 public:
  void Begin() { previousDistance = 0; }
  // Takes the total distance since Begin, not the step. Totals of 0.5 and then 0.8 move the enemy
  // 0.5 and then 0.3 backwards, so Begin has to come before the first step of each slide.
  void Step(SimpleEnemy& enemy, float distance) {
    enemy.characterController->Move(WithY(-enemy.Self().Forward() * (distance - previousDistance), -10));
    previousDistance = distance;
  }

 private:
  float previousDistance = 0;
};

class SimpleEnemy::HurtState : public SimpleEnemyTimedState {
 public:
  HurtState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : SimpleEnemyTimedState(owner, hsm, owner.hurtConfig.duration, "HurtState") {}

  void OnEnter() override {
    SimpleEnemyTimedState::OnEnter();
    owner->animator->SetTrigger("BigHurt");
    slide.Begin();
    if (!owner->bodyAttackBox) return;
    owner->bodyAttackBox->SetEnable(false);
    // This state does not switch the body box on again when it ends; it only sets the flag and
    // restarts the delay timer on the owner.
    owner->delayBodyAttack = true;
    owner->delayTimer.Reset();
  }
  void OnUpdate() override {
    timer.Update();
    owner->UpdateTenacityTimer();
    slide.Step(*owner, owner->hurtConfig.curve.Evaluate(timer.NormalizedTime()) * owner->KnockDistance());
    // Facing against the hurt direction makes the slide, which runs along the enemy's back, follow
    // the push.
    owner->TurnToward(-owner->hurtConfig.direction, timer.NormalizedTime());
    // The attack wait goes on during the hurt, and AttackWaitState keeps this timer when it is
    // entered from here. Being hit again and again therefore does not put off the enemy's next
    // strike.
    owner->attackWaitState->waitTimer.Update();
    if (!timer.IsEnd()) return;
    // A deadly knock is played to its end first, and death follows only then.
    if (owner->hurtConfig.deadKnock) return hsm->ChangeState("DeadState");
    hsm->ChangeState(owner->currentTarget ? "AttackWaitState" : "IdleState");
  }

 private:
  KnockSlide slide;
};

/// The first of the states that a parry leads through.
class SimpleEnemy::PreDizzyState : public SimpleEnemyTimedState {
 public:
  PreDizzyState(SimpleEnemy& owner, HierarchicalStateMachine& hsm, float seconds, std::string name)
      : SimpleEnemyTimedState(owner, hsm, seconds, std::move(name)) {}
  PreDizzyState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : PreDizzyState(owner, hsm, owner.dizzyConfig.preDizzyDuration, "PreDizzyState") {}

  void OnEnter() override {
    SimpleEnemyTimedState::OnEnter();
    owner->animator->SetTrigger("BigHurt");
    slide.Begin();
    owner->SetBodyAttack(false);
  }
  void OnUpdate() override {
    timer.Update();
    slide.Step(*owner, SlideCurve().Evaluate(timer.NormalizedTime()) * owner->dizzyConfig.distanceScale);
    if (timer.IsEnd()) hsm->ChangeState(Next());
  }
  // The next stage switches body attack off again on its own entry. Restoring it here covers a
  // stage that is interrupted.
  void OnExit() override { owner->SetBodyAttack(true); }

 protected:
  // The stages share one course and differ in their curve and successor, which derived states
  // replace through these two functions.
  virtual const Curve& SlideCurve() const { return owner->dizzyConfig.preCurve; }
  virtual const char* Next() const { return "DizzyBackState"; }

 private:
  KnockSlide slide;
};

// The second stage. It starts its slide from zero again, so its curve is measured from where the
// first stage ended.
class SimpleEnemy::DizzyBackState : public PreDizzyState {
 public:
  DizzyBackState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : PreDizzyState(owner, hsm, owner.dizzyConfig.backDuration, "DizzyBackState") {}

  void OnEnter() override {
    PreDizzyState::OnEnter();
    combat::SpawnFx(owner->dizzyConfig.hurtFx, owner->Self().Position() + owner->dizzyConfig.hurtFxOffset);
  }

 private:
  const Curve& SlideCurve() const override { return owner->dizzyConfig.curve; }
  const char* Next() const override { return "DizzyState"; }
};

class SimpleEnemy::DizzyState : public SimpleEnemyTimedState {
 public:
  DizzyState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : SimpleEnemyTimedState(owner, hsm, owner.dizzyConfig.dizzyDuration, "DizzyState") {}

  void OnEnter() override {
    // The skill and the dash wind-up play on layer 2, so that layer is taken over first, before
    // the dizzy animation is triggered.
    owner->animator->Play("Null", 2);
    SimpleEnemyTimedState::OnEnter();
    owner->animator->SetTrigger("Dizzy");
    ParticlePlayer::PlayFx(owner->dizzyFx);
    owner->SetBodyAttack(false);
  }
  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState("AttackWaitState");
  }
  void OnExit() override {
    owner->animator->SetTrigger("ExitDizzy");
    ParticlePlayer::StopFx(owner->dizzyFx);
    owner->SetBodyAttack(true);
  }
};

/// Burns away, drops its loot, and goes back to the pool.
class SimpleEnemy::DeadState : public SimpleEnemyTimedState {
 public:
  DeadState(SimpleEnemy& owner, HierarchicalStateMachine& hsm)
      : SimpleEnemyTimedState(owner, hsm, owner.deadDuration, "DeadState") {}

  void OnEnter() override {
    owner->animator->SetTrigger("Dead");
    for (const auto& sensor : {owner->targetSensor, owner->attackSensor}) {
      if (sensor) sensor->SetEnable(false);
    }
    SimpleEnemyTimedState::OnEnter();
    // The enemy is pooled and its states are built once, so marks left by an earlier death have to
    // be cleared, or its effects and dissolve would not run again.
    for (player::FxPlayConfig& entry : owner->deadFx) entry.playing = false;
    materialChanged = false;
    owner->SetBodyAttack(false);
    if (owner->buffController) owner->buffController->ClearBuff();
  }
  void OnUpdate() override {
    timer.Update();
    const DeathConfig& death = owner->deathConfig;
    if (!materialChanged && timer.Exceed(death.dissovlePoint)) Dissolve();
    // ignoreCollision is a time: the body still blocks others until then. The Enabled test makes
    // the switch happen once.
    if (owner->characterController->Enabled() && timer.Exceed(death.ignoreCollision)) {
      owner->characterController->SetEnabled(false);
    }
    PlayDueFx();
    if (timer.IsEnd()) owner->Kill();
  }

 private:
  void Dissolve() {
    materialChanged = true;
    DeathConfig& death = owner->deathConfig;
    if (death.meshRenderer) {
      // The worn material has to be saved before it is replaced, since SpawnState puts it back
      // when the enemy is used again.
      death.originalMaterial = death.meshRenderer->SharedMaterial();
      if (death.dissovleMaterial) death.meshRenderer->SetSharedMaterial(death.dissovleMaterial);
      owner->animator->SetTrigger("Dissolve");
    }
    // Loot falls when the dissolve begins, not when the enemy is removed, and it does so even
    // without a mesh renderer. The tutorial room gives none.
    if (owner->dropController && !InTutorialRoom()) {
      owner->dropController->Fill(owner->dropData, owner->killingBlow);
      owner->dropController->Drop();
    }
  }
  void PlayDueFx() {
    for (player::FxPlayConfig& entry : owner->deadFx) {
      if (!entry.IsDue(timer.Elapsed())) continue;
      ParticlePlayer::StopFx(owner->idleFx);
      entry.Play(owner->Self());
    }
  }

  bool materialChanged = false;
};

void SimpleEnemy::OnWake() {
  animator = GetComponentInChildren<Animator>();
  characterController = GetComponent<CharacterController>();
  buffController = GetComponent<combat::BuffController>();
  invincibleTimer = Timer(invincibleTime);
  hsm.SetEnableDebug(enableDebug);
  auto wait = std::make_shared<AttackWaitState>(*this, hsm);
  wait->Init({std::make_shared<PreAttackWaitState>(*this, hsm), std::make_shared<CloseTargetState>(*this, hsm)},
             "PreAttackWaitState");
  // Kept apart from the machine so that HurtState can reach its waitTimer directly.
  attackWaitState = wait;
  auto combo = std::make_shared<ComboAttackState>(*this, hsm);
  // Children are addressed through their parent's name, as in AttackWaitState::CloseTargetState.
  // The last argument names the child that a composite starts with.
  combo->Init({std::make_shared<ComboAttack>(*this, hsm, attackAConfig, "ComboAttackA", "AttackA"),
               std::make_shared<ComboAttack>(*this, hsm, attackBConfig, "ComboAttackB", "AttackB"),
               std::make_shared<ComboAttack>(*this, hsm, attackCConfig, "ComboAttackC", "AttackC"),
               std::make_shared<PreComboAttackState>(*this, hsm)},
              "PreComboAttackState");
  hsm.Init({std::make_shared<PendingState>(*this, hsm), std::make_shared<IdleState>(*this, hsm),
            std::make_shared<PreDashState>(*this, hsm), wait, std::make_shared<DeadState>(*this, hsm),
            std::make_shared<HurtState>(*this, hsm), combo, std::make_shared<MoveBackState>(*this, hsm),
            std::make_shared<DizzyState>(*this, hsm), std::make_shared<DashAttackState>(*this, hsm),
            std::make_shared<SpawnState>(*this, hsm), std::make_shared<SkillAttackState>(*this, hsm),
            std::make_shared<PreDizzyState>(*this, hsm), std::make_shared<DizzyBackState>(*this, hsm)},
           "PendingState");
  fovController->OnTargetInSight.Add(this, &SimpleEnemy::OnTargetInSight);
  NormalizeSequences();
  // The inspector refers to a plain component, and the attack interface is looked up on it here. A
  // config without one keeps its attack as it is, and Blow tests for null before using it.
  for (ComboAttackConfig* config : {&attackAConfig, &attackBConfig, &attackCConfig, &skillAttackConfig}) {
    if (config->attackComponent) config->attack = config->attackComponent->GetComponent<IEnemyAttack>();
  }
}

}  // namespace enemies
