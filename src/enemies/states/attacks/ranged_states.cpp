/*
 * Fires enemy projectiles, either from attack states that time the shot or from a component that a
 * state calls on. Bullets spawned here go through one helper, which gives the projectile its
 * shooter and its damage, read from the owner at the moment of firing. One state hands the shot to
 * a component at the ends of a time window, another counts its own delay and interval, and a third
 * moves through sub-states: it charges once, then prepares and fires wave after wave.
 */
#include "combat/attacks/enemy_attack_component.h"
#include "enemies/ai/composite_states.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/states/attacks/attack_state.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/templates.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"

namespace enemies {

namespace ParticlePlayer = presentation::ParticlePlayer;

namespace {

// A null bullet, or one without an IProjectile component, is passed over in silence, so callers
// can feed in the result of a spawn without checking it first.
void Launch(const Ref<SceneObject>& bullet, const Ref<SceneObject>& shooter, float damagePoint) {
  if (const auto projectile = bullet ? bullet->GetComponent<combat::IProjectile>() : nullptr) {
    projectile->Init(shooter, damagePoint);
  }
}

/// Drops its bullet on the target.
class ThunderFallLikeAttack : public combat::EnemyAttackComponent {
 public:
  static void Describe(Type<ThunderFallLikeAttack>& type) { type.Fields<&ThunderFallLikeAttack::bullet>(); }

  void Attack(SceneObject& owner, SceneObject&, const Ref<SceneObject>& target, float damagePoint) override {
    // The bullet starts with the target's own position and rotation, so the shoot point that the
    // caller passes goes unused. Without a target nothing is spawned.
    if (target) Launch(Instantiate(bullet, target->Position(), target->Rotation()), owner, damagePoint);
  }

 private:
  Ref<SceneObject> bullet;
};
REGISTER_TYPE(ThunderFallLikeAttack, combat::EnemyAttackComponent);

/// Leaves the shot to an attack asset, which it fires and stops at the two ends of a window.
class ProjectileAttackStateController : public TimelineAttackState {
 public:
  static void Describe(Type<ProjectileAttackStateController>& type) {
    using T = ProjectileAttackStateController;
    type.Fields<&T::attackComponent, &T::attackValidRange, &T::shootPoint>();
    type.Methods<&T::AttackCode, &T::StopAttackCode>();
  }

 private:
  combat::DamageCalculation TimelineDamage() override { return PlainDamage(); }
  void Act() override {
    // PassWindow tells that an end of the window was reached, and attackState then tells which
    // one: Attack means the start, and any other value stops the attack.
    if (PassWindow(attackValidRange)) attackState == AttackState::Attack ? AttackCode() : StopAttackCode();
  }

  void AttackCode() {
    // StopAttackCode still runs at the end of the window after a refusal here, so a component can
    // be stopped without having been started.
    if (!attackComponent || !attackComponent->CheckCanAttack()) return;
    const Ref<combat::IAITarget>& target = owner->CurrentTarget();
    // A missing target goes on as null instead of cancelling the attack, so a component has to
    // cope with that, as ThunderFallLikeAttack does. shootPoint is dereferenced and must be set
    // wherever attackComponent is.
    attackComponent->Attack(owner->Self(), *shootPoint, target ? &target->TargetTransform() : nullptr,
                            owner->AttackPoint());
  }
  void StopAttackCode() {
    if (attackComponent) attackComponent->StopAttack();
  }

  std::shared_ptr<combat::EnemyAttackComponent> attackComponent;
  Vec2 attackValidRange{};
  Ref<SceneObject> shootPoint;
};
REGISTER_TYPE(ProjectileAttackStateController, TimelineAttackState);

/// Fires one bullet or a fan of them straight ahead, once or over and over.
class CustomBulletStateController : public StateController, public EntryAnimation {
 public:
  static void Describe(Type<CustomBulletStateController>& type) {
    using T = CustomBulletStateController;
    type.Fields<&T::name, &T::bulletTemplate, &T::shootPoint, &T::bulletNumber, &T::angles, &T::shootDelayTime,
                &T::isLoop, &T::shootInterval, &T::audioName, &T::attackEffectController>();
  }

 private:
  const std::string& Name() const override { return name; }

  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    attackEffectController.Initialize(*this, enemy.Self(), PlainDamage());
  }
  void OnEnter() override {
    StateController::OnEnter();
    // The same state object serves again on a later entry. If isShoot stayed true from the last
    // run, the opening shot would be skipped.
    delayTimer = intervalTimer = 0;
    isShoot = false;
    attackEffectController.ResetAction();
    PlayEntryAnimation(*owner);
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    attackEffectController.OnUpdate(stateTimeElapsed);
    // The exchange is reached once the delay has passed, so isShoot stays false until then and the
    // opening shot comes once per entry. The timer is compared before it is advanced, so a delay
    // of 0 fires in the first update.
    if (delayTimer >= shootDelayTime && !std::exchange(isShoot, true)) Shoot();
    delayTimer += Time::Delta();
    if (!isLoop || !isShoot) return;
    // The interval starts counting in the frame of the opening shot. With an interval of 1 and
    // frames of 0.25 seconds, the timer reads 0.25 after that frame and reaches 1 three frames
    // later, so the next shot comes on the fourth frame after the first. Resetting to 0 drops any
    // overshoot.
    if (intervalTimer >= shootInterval) {
      intervalTimer = 0;
      Shoot();
    }
    intervalTimer += Time::Delta();
  }
  void OnExit() override {
    RecordAttackTime();
    attackEffectController.ExitAction();
  }
  void OnCheckContent() override {
    // A lone bullet flies straight and never reads angles, so the list matters for a fan alone.
    if (bulletNumber > 1 && std::ssize(angles) < bulletNumber)
      Log::Error(this, "angles needs one entry for each bullet");
  }

  void Shoot() {
    // Without a template there is no sound either.
    if (!bulletTemplate) return;
    for (int index = 0; index < bulletNumber; ++index) {
      // Angles are yaws away from the shoot point's forward, paired with bullets by index. Three
      // bullets with angles -20, 0 and 20 give one straight shot and one to either side.
      const Vec3 forward = Yaw(bulletNumber == 1 ? 0 : angles.at(index)) * shootPoint->Forward();
      Launch(combat::SpawnElement(bulletTemplate, shootPoint->Position(), LookRotation(forward)), owner->Self(),
             owner->AttackPoint());
    }
    // Played once for the whole fan, not once per bullet.
    presentation::PlaySound(audioName);
  }

  std::string name = "CustomBulletState";
  Ref<SceneObject> bulletTemplate;
  Ref<SceneObject> shootPoint;
  int bulletNumber = 1;
  std::vector<float> angles;
  float shootDelayTime = 0;
  bool isLoop = false;
  float shootInterval = 0;
  std::string audioName;
  combat::EventDrivenController attackEffectController;
  bool isShoot = false;
  float delayTimer = 0;
  float intervalTimer = 0;
};
REGISTER_TYPE(CustomBulletStateController, StateController, EntryAnimation);

/// Charges up, then fires waves of fanned bullets, aiming each anew.
class SimpleBarrageStateController : public CompositeMonoState {
 public:
  static void Describe(Type<SimpleBarrageStateController>& type) {
    using T = SimpleBarrageStateController;
    type.Fields<&T::bulletCount, &T::waveCount, &T::angle, &T::chargeDuration, &T::prepareDuration, &T::attackInterval,
                &T::shootPointDistance, &T::shootOffset, &T::bulletTemplate, &T::shootFx, &T::audioName>();
  }

 private:
  using Phase = TimedPhase<SimpleBarrageStateController>;

  struct ChargeState : Phase {
    using Phase::Phase;
    // Charging is not repeated between waves: from here on the other two sub-states hand over to
    // one another.
    void TimeIsUp() override { owner->ChangeSubState("PrepareState"); }
  };

  struct PrepareState : Phase {
    using Phase::Phase;
    void Begin() override { owner->PrepareWave(); }
    void TimeIsUp() override { owner->ChangeSubState("AttackState"); }
  };

  struct AttackState : Phase {
    using Phase::Phase;
    void Begin() override { owner->CreateBullet(); }
    void TimeIsUp() override {
      // PrepareWave has already counted the wave just fired. With a waveCount of 2, the first wave
      // leaves currentWave at 1 and goes back to PrepareState, and the second reaches 2 and ends
      // the barrage. A waveCount of 0 still fires one wave, because the test comes after the shot.
      owner->currentWave >= owner->waveCount ? owner->CheckTimeOverTransitions(*owner)
                                             : owner->ChangeSubState("PrepareState");
    }
  };

  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    CompositeMonoState::InitState(machine, enemy);
    Init({std::make_shared<PrepareState>(*this, machine, prepareDuration),
          std::make_shared<AttackState>(*this, machine, attackInterval),
          std::make_shared<ChargeState>(*this, machine, chargeDuration)},
         "ChargeState");
  }
  void OnEnter() override {
    CompositeMonoState::OnEnter();
    owner->Animator().Play("ATK_Start", kActionLayer, 0);
    // A count left over from a finished barrage would end the next one after a single wave.
    currentWave = 0;
  }
  void OnExit() override {
    CompositeMonoState::OnExit();
    owner->Animator().Play("ATK_End", kActionLayer, 0);
    RecordAttackTime();
  }

  void PrepareWave() {
    // The direction is fixed here and used by CreateBullet after prepareDuration, so a target that
    // moves in between is shot at where it stood.
    aim = Normalized(owner->AimPoint() - owner->Self().Position());
    owner->Animator().Play("ATK_Page", kActionLayer, 0);
    ParticlePlayer::PlayFx(shootFx);
    ++currentWave;
  }
  void CreateBullet() {
    for (int index = 0; index < bulletCount; ++index) {
      // The integer division sets how the fan lies around the aim. Five bullets at an angle of 10
      // get -20, -10, 0, 10 and 20. Four get -20, -10, 0 and 10, so an even count still sends one
      // bullet along the aim and leans to the negative side.
      const Vec3 direction = Yaw(static_cast<float>(index - bulletCount / 2) * angle) * aim;
      // shootPointDistance follows the direction of the bullet, while shootOffset is added as it
      // is and does not turn with the fan.
      const Vec3 position = owner->Self().Position() + direction * shootPointDistance + shootOffset;
      Launch(combat::SpawnElement(bulletTemplate, position, LookRotation(direction)), owner->Self(),
             owner->AttackPoint());
    }
    presentation::PlaySound(audioName);
  }

  int bulletCount = 0;
  int waveCount = 0;
  /// Between neighbouring bullets.
  float angle = 0;
  float chargeDuration = 0;
  float prepareDuration = 0;
  float attackInterval = 0;
  float shootPointDistance = 0.5f;
  Vec3 shootOffset{};
  Ref<SceneObject> bulletTemplate;
  Ref<ParticleSystem> shootFx;
  std::string audioName;
  Vec3 aim = kForward;
  int currentWave = 0;
};
REGISTER_TYPE(SimpleBarrageStateController, CompositeMonoState);

}  // namespace
}  // namespace enemies
