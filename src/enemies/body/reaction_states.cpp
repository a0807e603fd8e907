/*
 * Takes an enemy's body over for a while when a stun, a parry, a freeze or a fright befalls it,
 * and then gives it back to its template. Entering a timed reaction starts a timer with a length
 * read from the body's configs, so these must be filled in beforehand. Each update runs the timer
 * down, and its end leads to another state or to death. A parry runs through PreDizzyState,
 * DizzyBackState and DizzyState in turn. Two further states without a timer cover waiting and the
 * return to the pool.
 */
#include "enemies/body/reaction_states.h"

#include "combat/buffs/buff_controller.h"
#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/particles/particle_player.h"

namespace enemies {

namespace ParticlePlayer = presentation::ParticlePlayer;

/// A state that befalls an enemy for a while.
class ReactionState : public State<PluggableEnemy> {
 public:
  using State::State;

  // Asks Duration() afresh, so a config changed since entry takes effect here.
  void Restart() { timer = Timer(Duration()); }

 protected:
  void OnEnter() override { Restart(); }
  void OnUpdate() override {
    timer.Update();
    if (timer.IsEnd()) TimeIsUp();
  }

  virtual float Duration() const = 0;
  // One that counts as dead already, as a pot does whose fuse a stun has cut short, dies now: walking on, it would keep
  // its room shut for ever.
  virtual void TimeIsUp() {
    if (owner->IsDead()) return Die();
    // The first transition whose decision holds wins; when none does, the enemy goes to
    // dizzyOverState.
    const AITransition* transition = FirstTrue(owner->dizzyTransition, owner->Context());
    hsm->ChangeState(transition ? transition->trueState : owner->dizzyOverState);
  }
  // Called on exit rather than when time is up, so the buff also ends when something else cuts the
  // reaction short. An enemy that takes no buffs has no controller.
  void EndBuff(const Ref<combat::IBuff>& buff) const {
    if (owner->buffController) owner->buffController->ConfirmBuffRemoved(buff);
  }

  DizzyConfig& Dizzy() const { return owner->dizzyConfig; }
  FrozenConfig& Frozen() const { return owner->frozenConfig; }
  FearConfig& Fear() const { return owner->fearConfig; }
  void TakeCounterAttack() const { owner->ApplyCounterAttackDamage(Dizzy().damagePoint); }
  void Die() const { owner->RequestDeath(true); }

  Timer timer;
};

namespace {

struct PendingState : State<PluggableEnemy> {
  using State::State;
};

struct OverState : State<PluggableEnemy> {
  using State::State;
  void OnEnter() override { owner->Kill(); }
};

struct DizzyState : ReactionState {
  using ReactionState::ReactionState;

  float Duration() const override { return Dizzy().actualDuration; }
  void OnEnter() override {
    Restart();
    Animator& animator = owner->Animator();
    animator.Play("Null", kActionLayer);
    animator.SetTrigger("Dizzy");
    // Each trigger is set while its opposite is cleared, here and in OnExit, so that a leftover
    // request cannot undo the change just asked for.
    animator.ResetTrigger("ExitDizzy");
    ParticlePlayer::PlayFx(Dizzy().dizzyFx);
  }
  void OnExit() override {
    owner->Animator().SetTrigger("ExitDizzy");
    owner->Animator().ResetTrigger("Dizzy");
    ParticlePlayer::StopFx(Dizzy().dizzyFx);
    EndBuff(Dizzy().buff);
  }
};

/// Reels backwards along a curve.
struct RecoilState : ReactionState {
  using ReactionState::ReactionState;

  virtual const Curve& Path() const = 0;
  void OnEnter() override {
    Restart();
    owner->Animator().SetTrigger("BigHurt");
    previousDistance = 0;
  }
  void OnUpdate() override {
    ReactionState::OnUpdate();
    // The curve gives the whole distance covered so far, not a speed, so each frame moves only by
    // the difference. If the distance grows from 0.5 to 0.8, the factor is 0.5 - 0.8 = -0.3, which
    // is 0.3 backwards along the enemy's forward.
    const float distance = Path().Evaluate(timer.NormalizedTime()) * Dizzy().distanceScale;
    owner->Controller().Move(owner->Self().Forward() * (std::exchange(previousDistance, distance) - distance));
  }

  float previousDistance = 0;
};

/// Its blow has been parried, and the riposte is coming.
struct PreDizzyState : RecoilState {
  using RecoilState::RecoilState;

  float Duration() const override { return Dizzy().preDizzyDuration; }
  const Curve& Path() const override { return Dizzy().preCurve; }
  // Replaces the usual ending, so neither the transitions nor IsDead are consulted here.
  // DizzyBackState looks at IsDead when its own time is up, so an enemy that is dead by then still
  // reels back first.
  void TimeIsUp() override {
    TakeCounterAttack();
    hsm->ChangeState("DizzyBackState");
  }
};

/// The riposte has landed.
struct DizzyBackState : RecoilState {
  using RecoilState::RecoilState;

  float Duration() const override { return Dizzy().backDuration; }
  const Curve& Path() const override { return Dizzy().curve; }
  void OnEnter() override {
    RecoilState::OnEnter();
    combat::SpawnFx(Dizzy().hurtFx, owner->Self().Position() + Dizzy().hurtFxOffset);
  }
  void TimeIsUp() override {
    if (owner->IsDead()) return Die();
    // Must come before the change of state, since DizzyState takes its length from actualDuration.
    Dizzy().actualDuration = Dizzy().dizzyDuration;
    hsm->ChangeState("DizzyState");
  }
};

struct FrozenState : ReactionState {
  using ReactionState::ReactionState;

  float Duration() const override { return Frozen().duration; }
  void OnEnter() override {
    Restart();
    owner->Animator().SetEnabled(false);
  }
  void OnExit() override {
    // The animator runs again before its layers are reset.
    owner->Animator().SetEnabled(true);
    owner->ResetAnimator();
    EndBuff(Frozen().buff);
  }
};

/// Runs blindly, and turns at walls and at whim.
struct FearState : ReactionState {
  using ReactionState::ReactionState;

  float Duration() const override { return Fear().duration; }
  void OnEnter() override {
    Restart();
    // The first direction is not chosen here: it is the one already in the config.
    RestartWhim();
    ParticlePlayer::PlayFx(Fear().fearFx);
    owner->Animator().SetInteger("Speed", 1);
    owner->ResetAnimator();
  }
  void OnUpdate() override {
    ReactionState::OnUpdate();
    whim.Update();
    // The share grows with the frame time: 0.02 s at a rotateSpeed of 5 turns it a tenth of the
    // remaining way.
    owner->TurnToward(Fear().direction, Time::Delta() * Fear().rotateSpeed);
    // Hitting a wall turns it at once and leaves the whim timer running, so a planned turn may
    // follow soon after.
    if (owner->Walk(owner->Self().Forward() * Fear().moveSpeed * Time::Delta()).SidesOnly()) {
      TurnAtRandom();
    } else if (whim.IsEnd()) {
      RestartWhim();
      TurnAtRandom();
    }
  }
  void OnExit() override {
    ParticlePlayer::StopFx(Fear().fearFx);
    owner->Animator().SetInteger("Speed", 0);
    EndBuff(Fear().buff);
  }

  void RestartWhim() { whim = Timer(Random::Range(Fear().randomRange.x, Fear().randomRange.y)); }
  void TurnAtRandom() {
    // Both 180 and -180 face it straight back, so two of the four entries reverse it and one each
    // sends it to either side. The angle counts from where it faces now, not from the direction it
    // was still turning to.
    constexpr std::array kTurns{90.0f, -90.0f, -180.0f, 180.0f};
    Fear().direction = Yaw(kTurns[Random::Range(0, static_cast<int>(kTurns.size()))]) * owner->Self().Forward();
  }

  Timer whim;
};

}  // namespace

OwnedStates MakeReactionStates(PluggableEnemy& enemy) {
  return MakeStates<PendingState, DizzyState, PreDizzyState, DizzyBackState, FrozenState, OverState, FearState>(
      enemy, enemy.Hsm());
}

void EnterOrProlong(PluggableEnemy& enemy, std::string_view stateName) {
  HierarchicalStateMachine& hsm = enemy.Hsm();
  // Prolonging skips OnEnter, so effects and animation triggers do not play again. The cast needs
  // a timed reaction: PendingState and OverState are no ReactionState and must not be asked for
  // while the enemy is in them.
  hsm.In(stateName) ? hsm.CurrentState().As<ReactionState>()->Restart() : hsm.ChangeState(stateName);
}

}  // namespace enemies
