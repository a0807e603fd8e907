#include "combat/timeline/timed_strike.h"
#include "enemies/ai/composite_states.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/sensors/tag.h"
#include "presentation/particles/particle_player.h"

namespace enemies {

namespace ParticlePlayer = presentation::ParticlePlayer;

namespace {

Ref<combat::IAITarget> PreyOf(const Collider& other, const std::vector<std::string>& tags) {
  return Tag::CheckTag(other, tags) ? other.GetComponent<combat::IAITarget>() : nullptr;
}

/// Lies in wait, and wakes when something comes into its sensor.
class SearchTargetStateController : public StateController {
 public:
  static void Describe(Type<SearchTargetStateController>& type) {
    using T = SearchTargetStateController;
    type.Fields<&T::targetTags, &T::sensor, &T::rangeHint, &T::delayActiveSensor>();
  }

 private:
  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    sensor->SetEnabled(false);
  }
  void OnEnter() override {
    StateController::OnEnter();
    ParticlePlayer::PlayFx(rangeHint);
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    if (stateTimeElapsed > delayActiveSensor) sensor->SetEnabled(true);
  }
  void OnExit() override {
    ParticlePlayer::StopFx(rangeHint);
    sensor->SetEnabled(false);
  }
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override {
    const Ref<combat::IAITarget> prey = PreyOf(other, targetTags);
    if (!prey) return;
    owner->SetCurrentTarget(prey);
    ChangeState(defaultNextState);
  }

  std::vector<std::string> targetTags;
  Ref<Collider> sensor;
  Ref<ParticleSystem> rangeHint;
  float delayActiveSensor = 1.5f;
};
REGISTER_TYPE(SearchTargetStateController, StateController);

/// Stays where it is, and calls down a strike on whatever stands within the trigger on its own object.
class HunterStateController : public CompositeMonoState {
 public:
  static void Describe(Type<HunterStateController>& type) {
    using T = HunterStateController;
    type.Fields<&T::rangeHintFx, &T::rangeHintAnimator, &T::firstAttackTime, &T::prepareDuration, &T::attackDuration,
                &T::minHintDuration, &T::maxHintDuration, &T::maxAttackRange, &T::bullet, &T::targetTags,
                &T::attackEffect>();
    type.Methods<&T::EnableAttack>();
  }

 private:
  using Phase = TimedPhase<HunterStateController>;

  struct IdleState : Phase {
    using Phase::Phase;
    void TimeIsUp() override {
      if (owner->CheckTargetValid()) owner->ChangeSubState("PreAttackState");
    }
  };

  struct PreAttackState : Phase {
    using Phase::Phase;
    void Begin() override { owner->targetPosition = owner->Owner().AimPoint(); }
    void TimeIsUp() override { owner->ChangeSubState("AttackState"); }
  };

  struct AttackState : Phase {
    using Phase::Phase;
    void Begin() override { owner->attackEffect.ResetAction(); }
    void OnUpdate() override {
      Phase::OnUpdate();
      owner->attackEffect.OnUpdate(timer.Elapsed());
    }
    void TimeIsUp() override { owner->ChangeSubState(owner->CheckTargetValid() ? "PreAttackState" : "IdleState"); }
    void OnExit() override { owner->attackEffect.ExitAction(); }
  };

  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    CompositeMonoState::InitState(machine, enemy);
    sensor = GetComponent<Collider>();
    attackEffect.Initialize(*this, enemy.Self(), CriticalDamage());
    Init({std::make_shared<IdleState>(*this, machine, firstAttackTime),
          std::make_shared<PreAttackState>(*this, machine, prepareDuration),
          std::make_shared<AttackState>(*this, machine, attackDuration)},
         "IdleState");
  }

  void OnEnter() override {
    CompositeMonoState::OnEnter();
    targetInRange = false;
    sensor->SetEnabled(true);
  }

  void OnUpdate() override {
    CompositeMonoState::OnUpdate();
    if (!hintActive) return;
    hintActiveTimer += Time::Delta();
    if (targetInRange && hintActiveTimer > maxHintDuration) ShowHint();
    if (!targetInRange && hintActiveTimer > minHintDuration) EndHint();
  }

  void OnExit() override {
    bullet->Self().SetActive(false);
    sensor->SetEnabled(false);
    EndHint();
  }

  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override {
    const Ref<combat::IAITarget> prey = PreyOf(other, targetTags);
    if (!prey) return;
    targetInRange = true;
    owner->SetCurrentTarget(prey);
    hintActiveTimer = 0;
    if (!hintActive) ShowHint();
  }

  void OnTriggerExit(Collider& other) override {
    const Ref<combat::IAITarget> prey = PreyOf(other, targetTags);
    if (prey && prey == owner->CurrentTarget()) targetInRange = false;
  }

  void ShowHint() {
    hintActive = true;
    hintActiveTimer = 0;
    ParticlePlayer::PlayFx(rangeHintFx);
    if (rangeHintAnimator) rangeHintAnimator->Play("Search", 0, 0);
  }

  void EndHint() {
    hintActive = false;
    ParticlePlayer::StopFx(rangeHintFx);
  }

  bool CheckTargetValid() const {
    return targetInRange && owner->SeesTarget() && owner->SquaredDistanceToTarget() <= maxAttackRange * maxAttackRange;
  }

  /// For the timeline.
  void EnableAttack() {
    bullet->Self().SetActive(true);
    bullet->Self().SetPosition(targetPosition);
    bullet->Self().SetRotation(owner->Self().Rotation());
    bullet->Begin(owner->Self(), owner->AttackPoint());
    bullet->RecycleAction = {this, [](SceneObject& strike) { strike.SetActive(false); }};
  }

  Ref<ParticleSystem> rangeHintFx;
  Ref<Animator> rangeHintAnimator;
  float firstAttackTime = 0;
  float prepareDuration = 0;
  float attackDuration = 0;
  float minHintDuration = 0;
  float maxHintDuration = 18;
  float maxAttackRange = 0;
  Ref<combat::TimedStrike> bullet;
  std::vector<std::string> targetTags;
  combat::EventDrivenController attackEffect;
  Ref<Collider> sensor;
  Vec3 targetPosition{};
  float hintActiveTimer = 0;
  bool targetInRange = false;
  bool hintActive = false;
};
REGISTER_TYPE(HunterStateController, CompositeMonoState);

}  // namespace
}  // namespace enemies
