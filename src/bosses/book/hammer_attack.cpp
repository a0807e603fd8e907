/*
 * Runs the hammer attack: a controller that releases one hammer per attack, and the hammer, which
 * then acts by itself. The hammer's state machine goes from chasing to winding up to striking and
 * back, until its energy falls below zero and it dissolves. currentEnergy ties this together:
 * FlyAtTarget and WindUp lower it, the states read it to choose what comes next, and OnFrame shows
 * it as a tint. InitHammer has to be called on a new hammer, as it fills the energy and starts the
 * machine.
 */
#include "bosses/book/book_attack_state.h"
#include "bosses/book/boss_book_bullet.h"
#include "combat/attacks/attack_box.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/templates.h"

namespace bosses {
namespace {

/// A hammer that hunts on its own, and fades as flying and striking use up its energy.
class BossHammerBullet : public DissolvingWeapon {
 public:
  struct AttackConfig {
    static void Describe(Type<AttackConfig>& type) {
      using T = AttackConfig;
      type.Fields<&T::prepareDuration, &T::hintTemplate, &T::attackDuration, &T::attackEnergy, &T::attackEffect>();
    }

    float prepareDuration = 0;
    Ref<SceneObject> hintTemplate;
    float attackDuration = 0;
    float attackEnergy = 0;
    combat::EventDrivenController attackEffect;
  };

  static void Describe(Type<BossHammerBullet>& type) {
    using T = BossHammerBullet;
    type.Fields<&T::attackBox, &T::attackConfig, &T::animator, &T::hammerRenderer, &T::hammerStartColor,
                &T::hammerEndColor, &T::attackDistance, &T::moveSpeed, &T::moveEnergy, &T::targetY>();
  }

  void InitHammer(const Ref<SceneObject>& target, SceneObject& sender, float damagePoint, float energy) {
    currentTarget = target;
    attackBox->SetEnable(false);
    attackBox->damage.sender = sender;
    attackBox->damage.damagePoint = damagePoint;
    // Both are set together, so that the tint starts at the full color.
    currentEnergy = maxEnergy = energy;
    HoldDissolve();
    JoinSummoner(sender);
    hsm.Init(MakeStates<CloseTargetState, PreAttackState, AttackState, DeadState>(*this, hsm), "CloseTargetState");
  }

  // The strike's actions are cancelled first, while the hammer they belong to is still there.
  void Kill() override {
    attackConfig.attackEffect.CancelAllAction();
    Summoned::Kill();
  }

 private:
  struct CloseTargetState : State<BossHammerBullet> {
    using State::State;
    void OnUpdate() override {
      // Flying also spends energy, so the test below sees this frame's cost.
      const float distance = owner->FlyAtTarget();
      // Energy comes before distance: a spent hammer dies even within reach of its target. Exactly
      // 0 still allows another strike.
      if (owner->currentEnergy < 0) {
        hsm->ChangeState("DeadState");
      } else if (distance < owner->attackDistance) {
        hsm->ChangeState("PreAttackState");
      }
    }
  };

  struct TimedState : State<BossHammerBullet> {
    using State::State;
    // Moves the timer on as well as testing it, so call it once a frame.
    bool RunsOut() {
      timer.Update();
      return timer.IsEnd();
    }

    Timer timer;
  };

  struct PreAttackState : TimedState {
    using TimedState::TimedState;
    void OnEnter() override {
      timer = Timer(owner->attackConfig.prepareDuration);
      owner->WindUp();
    }
    void OnUpdate() override {
      if (RunsOut()) hsm->ChangeState("AttackState");
    }
  };

  struct AttackState : TimedState {
    using TimedState::TimedState;
    void OnEnter() override {
      timer = Timer(owner->attackConfig.attackDuration);
      if (owner->animator) owner->animator->SetTrigger("Attack");
      owner->attackConfig.attackEffect.ResetAction();
    }
    void OnUpdate() override {
      // A strike begun is carried through, even if winding up took the last energy. Say it starts
      // with 10, flying costs 1 a second and a strike 4: after 3 seconds it has 7, after the
      // strike 3, after 2 more seconds 1, and after winding up -3. It still strikes, and then goes
      // to DeadState.
      if (RunsOut()) hsm->ChangeState(owner->currentEnergy < 0 ? "DeadState" : "CloseTargetState");
      owner->attackConfig.attackEffect.OnUpdate(timer.Elapsed());
    }
    void OnExit() override {
      owner->attackConfig.attackEffect.ExitAction();
      if (owner->animator) owner->animator->Play("Null", 1, 0);
    }
  };

  struct DeadState : TimedState {
    using TimedState::TimedState;
    // Only CloseTargetState moves the hammer, so it burns away where it stopped.
    void OnEnter() override {
      timer = Timer(owner->dissolveTime);
      owner->PlayDissolve(*owner->hammerRenderer);
    }
    void OnUpdate() override {
      if (RunsOut()) owner->InternalKill();
    }
  };

  void OnFrame() override {
    hsm.Update();
    // With 5 of 10 energy left the color is halfway between the two. In DeadState the tint is left
    // alone, since the dissolve now governs the look.
    if (!hsm.In("DeadState"))
      hammerRenderer->SetTint(Lerp(hammerEndColor, hammerStartColor, currentEnergy / maxEnergy));
  }

  // With no target its own position stands in, which leaves only the height difference to targetY
  // as distance.
  Vec3 TargetPosition() const { return currentTarget ? currentTarget->Position() : Self().Position(); }

  /// Tells how far away the target was.
  float FlyAtTarget() {
    // The offset is taken before the step, so the result is the distance at the start of the
    // frame: at speed 10 over 0.02 seconds, a hammer 5 away moves 0.2 and still reports 5.
    const Vec3 offset = WithY(TargetPosition(), targetY) - Self().Position();
    const Vec3 next = Self().Position() + Normalized(offset) * moveSpeed * Time::Delta();
    // Never lets the hammer sink below targetY.
    Self().SetPosition(WithY(next, std::max(next.y, targetY)));
    Self().SetForward(offset);
    currentEnergy -= moveEnergy * Time::Delta();
    return glm::length(offset);
  }

  // Marks the spot where the target stands now and pays for the strike in advance.
  void WindUp() {
    if (animator) animator->SetTrigger("PreAttack");
    const Vec3 spot = TargetPosition();
    combat::SpawnFx(attackConfig.hintTemplate, spot, LookRotation(Flat(spot - Self().Position())));
    currentEnergy -= attackConfig.attackEnergy;
  }

  Ref<combat::AttackBox> attackBox;
  AttackConfig attackConfig;
  Ref<Animator> animator;
  Ref<Renderer> hammerRenderer;
  Color hammerStartColor;
  Color hammerEndColor;
  float attackDistance = 0;
  float moveSpeed = 0;
  /// For each second of flight.
  float moveEnergy = 0;
  float targetY = 0;

  HierarchicalStateMachine hsm{this};
  Ref<SceneObject> currentTarget;
  // Starts at 1, not 0, because OnFrame divides by it.
  float maxEnergy = 1;
  float currentEnergy = 0;
};
REGISTER_TYPE(BossHammerBullet, DissolvingWeapon);

/// Lets the hammer loose, with more energy at each stage.
class HammerAttackStateController : public BookAttackState {
 public:
  FIXED_STATE_NAME("HammerAttackState");

  static void Describe(Type<HammerAttackStateController>& type) {
    using T = HammerAttackStateController;
    type.Fields<&T::attackTime, &T::hammerBullet, &T::shootOffset, &T::hammerEnergy>();
  }

 private:
  void OnEnter() override {
    BookAttackState::OnEnter();
    attacked = false;
  }
  void Act() override {
    // The time test comes first, so the flag is not used up before attackTime; after that, one
    // hammer is released per entry.
    if (stateTimeElapsed <= attackTime || std::exchange(attacked, true)) return;
    Instantiate(hammerBullet, Self().Position() + shootOffset, owner->Self().Rotation())
        ->InitHammer(Quarry(), owner->Self(), owner->AttackPoint(), ForStage(hammerEnergy, owner->AttackStage()));
  }

  float attackTime = 0;
  Ref<BossHammerBullet> hammerBullet;
  Vec3 shootOffset{};
  std::vector<float> hammerEnergy;
  bool attacked = false;
};
REGISTER_TYPE(HammerAttackStateController, BookAttackState);

}  // namespace
}  // namespace bosses
