#include "combat/attacks/attack_box.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "enemies/states/attacks/attack_state.h"
#include "engine/animation/animator.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace enemies {
namespace {

/// Marks the ground under the target until it locks the spot; the attack that follows leaps there.
class JumpAttackPrepareStateController : public StateController {
 public:
  FIXED_STATE_NAME("JumpAttackPrepareState");

  static void Describe(Type<JumpAttackPrepareStateController>& type) {
    type.Fields<&JumpAttackPrepareStateController::attackHint, &JumpAttackPrepareStateController::lockTime>();
  }

  Vec3 LockedPosition() const { return lockedPosition; }
  float MoveDistance() const { return moveDistance; }
  /// The leap ends the mark of a locked spot when it lands: a mark that went as the leap began would leave the hero
  /// unwarned while it flies.
  void EndMark() {
    const bool isShown = hintFxInstance && hintFxInstance->Active();
    if (const auto mark = isShown ? hintFxInstance->GetComponent<combat::IDynamicGroupElement>() : nullptr)
      mark->Kill();
    hintFxInstance = nullptr;
  }

 private:
  static constexpr float kMarkHeight = 0.2f;

  void OnEnter() override {
    StateController::OnEnter();
    lockedPosition = WithY(owner->AimPoint(), kMarkHeight);
    hintFxInstance = combat::SpawnFx(attackHint, lockedPosition);
    owner->IgnoreTargetCollision(true);
    locked = false;
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    if (locked) return;
    owner->FaceTarget();
    lockedPosition = WithY(owner->AimPoint(), kMarkHeight);
    if (hintFxInstance) hintFxInstance->SetPosition(lockedPosition);
    locked = CheckIfCountDownElapsed(lockTime);
  }
  void OnExit() override {
    moveDistance = glm::distance(owner->Self().Position(), lockedPosition);
    // A spot that was locked stays marked for the leap to it; one that was not is not leapt to. A leap broken off
    // leaves its mark to the mark's own lifetime.
    if (!locked) EndMark();
    owner->IgnoreTargetCollision(false);
  }

  Ref<SceneObject> attackHint;
  float lockTime = 0;
  Ref<SceneObject> hintFxInstance;
  Vec3 lockedPosition{};
  float moveDistance = 0;
  bool locked = false;
};
REGISTER_TYPE(JumpAttackPrepareStateController, StateController);

/// A blow with a box of its own, which the player can parry, and which hangs for a moment when it lands.
class BlowState : public NamedAttackState {
 public:
  static void Describe(Type<BlowState>& type) {
    using T = BlowState;
    type.Base<NamedAttackState>();
    type.Fields<&T::attackBox, &T::standStillCurve, &T::stanStillDuration, &T::effectController,
                &T::animationSpeedTimer>();
  }

 protected:
  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    effectController.Initialize(*this, enemy.Self(), PlainDamage());
    if (!attackBox) return;
    attackBox->InitSenderAndCriticalFunc(enemy.Self(), CriticalDamage());
    attackBox->DamageEvent.Add(this, &BlowState::OnTargetAttacked);
  }
  void OnEnter() override {
    NamedAttackState::OnEnter();
    effectController.ResetAction();
    effectController.InitAttackBox(owner->Self(), PlainDamage());
    if (attackBox) attackBox->damage.damagePoint = owner->AttackPoint();
  }
  void OnExit() override {
    NamedAttackState::OnExit();
    effectController.ExitAction();
    SwitchBox(false);
  }

  virtual void OnBlowLanded(SceneObject& target) = 0;
  void SwitchBox(bool on) const {
    if (attackBox) attackBox->SetEnable(on);
  }
  /// False once the animation is back at full speed.
  bool StepHitStop() {
    animationSpeedTimer.Update();
    const bool isOver = animationSpeedTimer.IsEnd();
    owner->Animator().SetFloat("AttackSpeed",
                               isOver ? 1 : standStillCurve.Evaluate(animationSpeedTimer.NormalizedTime()));
    return !isOver;
  }

  combat::EventDrivenController effectController;
  Timer animationSpeedTimer;

 private:
  void OnTargetAttacked(SceneObject& target, const combat::SharedDamage&) {
    if (owner->CheckIfTargetDefenseAttack(target, *attackBox)) return;
    stateTimeElapsed -= stanStillDuration;
    OnBlowLanded(target);
  }

  Ref<combat::AttackBox> attackBox;
  /// The animation's speed during the hit-stop.
  Curve standStillCurve;
  float stanStillDuration = 0;
};

/// Winds up, lunges and strikes.
class AttackStateController : public BlowState {
 public:
  static void Describe(Type<AttackStateController>& type) {
    using T = AttackStateController;
    type.Fields<&T::attackValidRange, &T::moveCurve, &T::curveOffsetTime, &T::prepareRotateSpeed, &T::prepareJump>();
    type.Methods<&T::TutorialPlayerRollBack>();
  }

 private:
  void OnEnter() override {
    owner->Self().SetForward(prepareJump ? Flat(prepareJump->LockedPosition() - owner->Self().Position())
                                         : owner->DirectionToTarget());
    previousZ = 0;
    BlowState::OnEnter();
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    if (attackState == AttackState::Prepare && prepareRotateSpeed > 0) {
      owner->TurnToward(owner->DirectionToTarget(), prepareRotateSpeed * Time::Delta());
    }
    if (owner->CurrentTarget()) Lunge();
    if (PassWindow(attackValidRange)) SwitchBox(attackState == AttackState::Attack);
    if (prepareJump && attackState != AttackState::Prepare) prepareJump->EndMark();
    effectController.OnUpdate(stateTimeElapsed);
    if (damagedTarget) damagedTarget = StepHitStop();
  }
  void OnExit() override {
    BlowState::OnExit();
    if (prepareJump) prepareJump->EndMark();
    owner->IgnoreTargetCollision(false);
  }
  void OnBlowLanded(SceneObject&) override {
    damagedTarget = true;
    animationSpeedTimer.Reset();
  }

  void Lunge() {
    const float share = Clamp01(GetNormalizedTime(duration) + curveOffsetTime);
    const float z = moveCurve.Evaluate(share) * (prepareJump ? prepareJump->MoveDistance() : 1);
    owner->Walk(owner->Self().Forward() * (z - std::exchange(previousZ, z)));
  }
  /// For the timeline: the moment at which the tutorial teaches the roll.
  void TutorialPlayerRollBack() {
    if (!InTutorialRoom()) return;
    shell::Tutorial::AchiveStep(shell::GuideStageType::DungeonTutorialRoom,
                                shell::GuideStepType::Dungeon_Button_RollBack);
  }

  /// The seconds at which the box goes on and off.
  Vec2 attackValidRange{};
  /// Metres covered over the state; after a jump's preparation, the share of the way.
  Curve moveCurve;
  float curveOffsetTime = 0;
  float prepareRotateSpeed = 0;
  Ref<JumpAttackPrepareStateController> prepareJump;
  float previousZ = 0;
  bool damagedTarget = false;
};
REGISTER_TYPE(AttackStateController, BlowState);

/// Ploughs straight ahead for a random time. Its timeline switches the box.
class RegularAttackStateController : public BlowState {
 public:
  static void Describe(Type<RegularAttackStateController>& type) {
    type.Fields<&RegularAttackStateController::speedOnAttack, &RegularAttackStateController::attackDuaration>();
  }

 private:
  void OnEnter() override {
    owner->Animator().SetInteger("Speed", 1);
    duration = Random::Range(attackDuaration.x, attackDuaration.y);
    BlowState::OnEnter();
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    // The longer the run, the faster.
    owner->Controller().Move(owner->Self().Forward() * duration * speedOnAttack * Time::Delta());
    effectController.OnUpdate(stateTimeElapsed);
    StepHitStop();
  }
  void OnExit() override {
    BlowState::OnExit();
    owner->Animator().Play("Null", kActionLayer);
    owner->Animator().SetInteger("Speed", 0);
  }
  void OnBlowLanded(SceneObject& target) override { owner->SetCurrentTarget(target.GetComponent<combat::IAITarget>()); }

  float speedOnAttack = 0;
  Vec2 attackDuaration{};
};
REGISTER_TYPE(RegularAttackStateController, BlowState);

}  // namespace
}  // namespace enemies
