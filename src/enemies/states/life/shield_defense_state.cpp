/*
 * Keeps an enemy behind its shield for a set time, turned toward its target, and lets a plain blow
 * switch it to a counter-attack. Two sub-states share the work: the defence ends through the
 * time-over transitions, the counter-attack by moving on to a named attack state. The hurt
 * callback makes the switch from one to the other.
 */
#include "enemies/ai/composite_states.h"
#include "enemies/ai/decisions.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/particles/particle_player.h"

namespace enemies {

namespace ParticlePlayer = presentation::ParticlePlayer;

namespace {

/// Holds a shield toward its target, and answers a plain blow on it with a counter-attack.
class ShieldDefenseStateController : public CompositeMonoState, public IHurtCounterSender {
 public:
  FIXED_STATE_NAME("ShieldDefenseState");

  static void Describe(Type<ShieldDefenseStateController>& type) {
    using T = ShieldDefenseStateController;
    type.Fields<&T::rotateSpeed, &T::shieldFx, &T::hurtFx, &T::hitFx, &T::counterTime, &T::counterDamageTime,
                &T::attackStateName>();
  }

  void OnHurtCounter(const combat::DamageArgs& args) override {
    // A further blow during the counter-attack must not start it over. The current sub-state may
    // be null, hence the first test.
    const bool isCountering = CurrentState() && CurrentState()->Name() == "CounterAttackState";
    if (owner->IsDead() || isCountering || args.attackType != combat::GenericAttackType::None) return;
    ParticlePlayer::PlayFx(hurtFx);
    ChangeSubState("CounterAttackState");
    // The counter-attack has already begun at this point, so an attacker that lacks this component
    // escapes the damage but not the animation. args.sender itself must be set.
    if (const auto attacker = args.sender->GetComponent<combat::IHurtCounterTarget>()) {
      attacker->RecieveCounter(combat::HurtCounterType::Damage, combat::DamageArgs{.sender = owner->Self()}.Clone(),
                               counterDamageTime);
    }
  }

 private:
  using Phase = TimedPhase<ShieldDefenseStateController>;

  struct DefenseState : Phase {
    using Phase::Phase;
    void Begin() override {
      // In a phase, owner is the surrounding state, and the enemy is one step further, behind
      // Owner().
      owner->Owner().Animator().SetTrigger("Defense");
      ParticlePlayer::PlayFx(owner->shieldFx);
    }
    void TimeIsUp() override {
      owner->Owner().Animator().SetTrigger("ExitDefense");
      owner->CheckTimeOverTransitions(*owner);
    }
    // Stopping the effect here covers both ways out of the defence, running out of time and being
    // struck.
    void OnExit() override { ParticlePlayer::StopFx(owner->shieldFx); }
  };

  struct CounterAttackState : Phase {
    using Phase::Phase;
    void Begin() override {
      owner->Owner().Animator().Play("CounterAttack", kActionLayer, 0);
      ParticlePlayer::PlayFx(owner->hitFx);
    }
    // This leaves the whole composite state, unlike ChangeSubState, which stays inside it.
    void TimeIsUp() override { hsm->ChangeState(owner->attackStateName); }
    void OnExit() override { ParticlePlayer::StopFx(owner->hitFx); }
  };

  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    CompositeMonoState::InitState(machine, enemy);
    // The state's own duration is the length of the defence, while the counter-attack has a
    // separate time.
    Init({std::make_shared<DefenseState>(*this, machine, duration),
          std::make_shared<CounterAttackState>(*this, machine, counterTime)},
         "DefenseState");
    // Only the defence runs out; a counter-attack is never cut short.
    timeDecision = nullptr;
  }
  void OnUpdate() override {
    CompositeMonoState::OnUpdate();
    // Runs in both sub-states, so the enemy goes on turning during its counter-attack.
    owner->TurnToward(owner->DirectionToTarget(), rotateSpeed * Time::Delta());
  }
  void OnExit() override {
    CompositeMonoState::OnExit();
    // Leaving counts as an attack even if no blow was answered.
    RecordAttackTime();
  }

  float rotateSpeed = 0;
  Ref<ParticleSystem> shieldFx;
  Ref<ParticleSystem> hurtFx;
  Ref<ParticleSystem> hitFx;
  float counterTime = 0;
  float counterDamageTime = 0;
  std::string attackStateName;
};
REGISTER_TYPE(ShieldDefenseStateController, CompositeMonoState);

}  // namespace
}  // namespace enemies
