/*
 * Runs a charge in three phases, each timed by the one timer that Begin restarts: Aim turns the
 * body until the wind-up ends, Charge moves it along the curve, and the last phase waits and then
 * asks for the transition. The effect timeline runs beside them on the state's own clock.
 * StopCharging undoes what BeginDash switched on, both when the dash ends and when the state is
 * left early.
 */
#include "combat/attacks/attack_box.h"
#include "combat/buffs/buff_controller.h"
#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/particles/particle_player.h"

namespace enemies {

namespace ParticlePlayer = presentation::ParticlePlayer;

namespace {

/// Paws the ground, charges through its target, and is left standing for a moment.
class DashAttackStateController : public StateController {
 public:
  FIXED_STATE_NAME("DashAttackState");

  static void Describe(Type<DashAttackStateController>& type) {
    using T = DashAttackStateController;
    type.Fields<&T::dashDistance, &T::preDashDuration, &T::dashEndDuration, &T::attackPoint, &T::dashDuration,
                &T::attackBox, &T::moveCurve, &T::preDashFx, &T::dashFx, &T::debuff, &T::prepareRotateSpeed,
                &T::effectController>();
  }

 private:
  enum class DashState { PreDash, Dash, DashEnd };

  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    effectController.Initialize(*this, enemy.Self(), PlainDamage(), {this, &DashAttackStateController::Arm});
  }

  void OnEnter() override {
    StateController::OnEnter();
    // The wind-up counts twice, so this outlasts the phases: with 0.5 of wind-up, 0.4 of dash and
    // 0.3 of end it is 1.7, while the phases take 1.2.
    duration = 2 * preDashDuration + dashDuration + dashEndDuration;
    effectController.ResetAction();
    Arm(*attackBox);
    BeginPreDash();
  }

  void OnUpdate() override {
    StateController::OnUpdate();
    effectController.OnUpdate(stateTimeElapsed);
    timer.Update();
    switch (state) {
      case DashState::PreDash:
        return Aim();
      case DashState::Dash:
        return Charge();
      case DashState::DashEnd:
        if (timer.IsEnd()) CheckTimeOverTransitions(*this);
    }
  }

  void OnExit() override {
    owner->ResetAnimator();
    ParticlePlayer::StopFx(preDashFx);
    StopCharging();
    effectController.ExitAction();
  }

  // Serves the charge's own box on each entry, and is also handed to the timeline in InitState.
  void Arm(combat::AttackBox& box) const {
    box.damage.sender = owner->Self();
    box.damage.damagePoint = owner->AttackPoint();
  }

  void Begin(DashState phase, float seconds) {
    state = phase;
    timer = Timer(seconds);
  }

  void BeginPreDash() {
    Begin(DashState::PreDash, preDashDuration);
    owner->Animator().Play("PreBoost", kActionLayer, 0);
    owner->Animator().SetInteger("Speed", 0);
    owner->Animator().SetFloat("AttackSpeed", 1);
    owner->FaceTarget();
    ParticlePlayer::PlayFx(preDashFx);
  }

  void Aim() {
    constexpr float kLeastTurn = 0.1f;
    // At 0.1 or below the body keeps the facing it took in BeginPreDash. The charge runs along
    // that facing, so the turn made here decides where it goes.
    if (prepareRotateSpeed > kLeastTurn) {
      owner->TurnToward(owner->DirectionToTarget(), prepareRotateSpeed * Time::Delta());
    }
    if (timer.IsEnd()) BeginDash();
  }

  void BeginDash() {
    Begin(DashState::Dash, dashDuration);
    previousZ = 0;
    attacked = false;
    ParticlePlayer::StopFx(preDashFx);
    ParticlePlayer::PlayFx(dashFx);
    owner->Animator().SetTrigger("Boost");
    attackBox->SetEnable(true);
    // Kept until StopCharging, so that the collider restored is the one ignored here, even if the
    // target has changed meanwhile.
    targetCollider = owner->CurrentTarget() ? owner->CurrentTarget()->TargetCollider() : nullptr;
    if (targetCollider) owner->Controller().IgnoreCollision(*targetCollider);
    buff = combat::ApplyBuff(owner->Self(), debuff);
  }

  void Charge() {
    if (owner->CurrentTarget()) {
      // The curve gives the whole way covered so far, and the body walks only what is new: with a
      // distance of 8 and a curve going from 0.25 to 0.5, z goes from 2 to 4 and this frame walks
      // 2.
      const float z = moveCurve.Evaluate(timer.NormalizedTime()) * dashDistance;
      owner->Walk(Self().Forward() * (z - std::exchange(previousZ, z)));
    }
    // The exchange is reached only once the time has passed, so the trigger goes out once a dash.
    if (timer.Exceed(attackPoint) && !std::exchange(attacked, true)) owner->Animator().SetTrigger("BoostAttack");
    if (timer.IsEnd()) {
      StopCharging();
      // Noted as the dash ends, not in OnExit, so a charge broken off before this point does not
      // record a time here.
      RecordAttackTime();
      Begin(DashState::DashEnd, dashEndDuration);
    }
    // StopCharging clears the buff in the dash's last frame, hence the test.
    if (buff) buff->UpdateAction();
  }

  // Can run twice for one dash, and also before any dash when the wind-up is broken off, so each
  // step has to bear repeating.
  void StopCharging() {
    attackBox->SetEnable(false);
    if (targetCollider) owner->Controller().IgnoreCollision(*targetCollider, false);
    ParticlePlayer::StopFx(dashFx);
    buff = nullptr;
  }

  // Scales moveCurve, so it is the full length of the charge only if the curve ends at 1.
  float dashDistance = 0;
  float preDashDuration = 0;
  float dashEndDuration = 0;
  /// Seconds into the dash at which the strike is shown.
  float attackPoint = 0;
  float dashDuration = 0;
  Ref<combat::AttackBox> attackBox;
  Curve moveCurve;
  Ref<ParticleSystem> preDashFx;
  Ref<ParticleSystem> dashFx;
  /// A buff template for the charger itself.
  Ref<SceneObject> debuff;
  float prepareRotateSpeed = 0;
  combat::EventDrivenController effectController;

  DashState state = DashState::PreDash;
  Timer timer;
  float previousZ = 0;
  bool attacked = false;
  Ref<Collider> targetCollider;
  Ref<combat::IBuff> buff;
};
REGISTER_TYPE(DashAttackStateController, StateController);

}  // namespace
}  // namespace enemies
