#include "combat/attacks/attack_box.h"
#include "combat/damage/spawned.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/states/attacks/attack_state.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/layers.h"

// The hound that lies in wait under the ground: it comes up, leaps, breathes fire, springs back and goes down again.
// Each phase is a state, and the template's transitions join them into that round.
namespace bosses {
namespace {

/// The figure, which the phases raise and lower while the body stays on the floor.
SceneObject& Model(const enemies::PluggableEnemy& dog) { return dog.Animator().Self(); }

void RaiseModel(const enemies::PluggableEnemy& dog, float height) {
  SceneObject& model = Model(dog);
  model.SetPosition(model.Position() + kUp * height);
}

void ResetModel(const enemies::PluggableEnemy& dog) { Model(dog).SetLocalPosition(Vec3(0)); }

void SetBodyLayer(const enemies::PluggableEnemy& dog, std::string_view layer) {
  dog.Self().SetLayer(Layers::Find(layer));
}

/// Breathes fire as it lunges on.
class DogFireAttackStateController : public enemies::NamedAttackState {
 public:
  static void Describe(Type<DogFireAttackStateController>& type) {
    using T = DogFireAttackStateController;
    type.Fields<&T::attackBox, &T::attackValidRange, &T::moveCurve, &T::effectController>();
  }

 private:
  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override {
    NamedAttackState::InitState(machine, enemy);
    effectController.Initialize(*this, enemy.Self(), PlainDamage());
    if (attackBox) attackBox->InitSenderAndCriticalFunc(enemy.Self(), CriticalDamage());
  }
  void OnEnter() override {
    previousZ = 0;
    effectController.ResetAction();
    if (attackBox) attackBox->damage.damagePoint = owner->AttackPoint();
    NamedAttackState::OnEnter();
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    if (PassWindow(attackValidRange) && attackBox) attackBox->SetEnable(attackState == enemies::AttackState::Attack);
    if (owner->CurrentTarget()) Lunge();
    effectController.OnUpdate(stateTimeElapsed);
  }
  void OnExit() override {
    NamedAttackState::OnExit();
    if (attackBox) attackBox->SetEnable(false);
    effectController.ExitAction();
    owner->IgnoreTargetCollision(false);
  }

  void Lunge() {
    const float z = moveCurve.Evaluate(GetNormalizedTime(duration));
    owner->Controller().Move(owner->Self().Forward() * (z - std::exchange(previousZ, z)) +
                             kUp * owner->FallSpeed() * Time::Delta());
  }

  Ref<combat::AttackBox> attackBox;
  /// The seconds at which the fire starts and stops burning.
  Vec2 attackValidRange{};
  /// Metres ahead, over the state.
  Curve moveCurve;
  combat::EventDrivenController effectController;
  float previousZ = 0;
};
REGISTER_TYPE(DogFireAttackStateController, enemies::NamedAttackState);

/// A leap at the target. Its start is where the dog springs back to after its fire.
class DogJumpAttackStateController : public enemies::TimelineState {
 public:
  FIXED_STATE_NAME("JumpAttackState");

  static void Describe(Type<DogJumpAttackStateController>& type) {
    using T = DogJumpAttackStateController;
    type.Fields<&T::forwardCurve, &T::heightCurve>();
  }

  Vec3 StartPosition() const { return startPosition; }

 private:
  combat::DamageCalculation TimelineDamage() override { return PlainDamage(); }
  void OnEnter() override {
    TimelineState::OnEnter();
    previousHeight = Model(*owner).Position().y;
    previousZ = 0;
    owner->Animator().SetTrigger("AttackA");
    startPosition = owner->Self().Position();
  }
  void Act() override {
    const float share = GetNormalizedTime(duration);
    const float z = forwardCurve.Evaluate(share);
    const float height = heightCurve.Evaluate(share);
    owner->Controller().Move(owner->Self().Forward() * (z - std::exchange(previousZ, z)));
    RaiseModel(*owner, height - std::exchange(previousHeight, height));
  }
  void OnExit() override {
    TimelineState::OnExit();
    ResetModel(*owner);
  }

  /// Metres ahead, and the figure's height above the floor, over the leap.
  Curve forwardCurve;
  Curve heightCurve;
  Vec3 startPosition{};
  float previousZ = 0;
  float previousHeight = 0;
};
REGISTER_TYPE(DogJumpAttackStateController, enemies::TimelineState);

/// Springs back to where its leap began, with its back to it.
class DogFleeStateController : public enemies::StateController {
 public:
  FIXED_STATE_NAME("FleeState");

  static void Describe(Type<DogFleeStateController>& type) {
    using T = DogFleeStateController;
    type.Fields<&T::downCurve, &T::forwardCurve, &T::hintTemplate, &T::info, &T::jumpAttack>();
  }

 private:
  void OnEnter() override {
    StateController::OnEnter();
    owner->Animator().SetTrigger("EndAttackA");
    previousHeight = 0;
    previousPosition = startPosition = owner->Self().Position();
    const Vec3 landing = jumpAttack->StartPosition();
    owner->Self().SetForward(-Normalized(Flat(landing - owner->Self().Position())));
    combat::SpawnFx(hintTemplate, landing, owner->Self().Rotation());
    forceExit = true;
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    const float share = GetNormalizedTime(duration);
    const Vec3 point = glm::mix(startPosition, jumpAttack->StartPosition(), forwardCurve.Evaluate(share));
    owner->Controller().Move(point - std::exchange(previousPosition, point));
    const float height = downCurve.Evaluate(share);
    RaiseModel(*owner, height - std::exchange(previousHeight, height));
  }
  void CheckTimeOverTransitions(StateController& controller) override {
    StateController::CheckTimeOverTransitions(controller);
    forceExit = false;
  }
  void OnExit() override {
    if (info) info->SetActive(false);
    if (forceExit) ResetModel(*owner);
  }

  /// The figure's height, and the share of the way back, over the state.
  Curve downCurve;
  Curve forwardCurve;
  Ref<SceneObject> hintTemplate;
  /// The dog's overhead bar, which goes with it under the ground.
  Ref<SceneObject> info;
  Ref<DogJumpAttackStateController> jumpAttack;
  Vec3 startPosition{};
  Vec3 previousPosition{};
  float previousHeight = 0;
  bool forceExit = false;
};
REGISTER_TYPE(DogFleeStateController, enemies::StateController);

/// Sinks into the ground, dissolving as it goes.
class DogJumpDownStateController : public enemies::StateController {
 public:
  FIXED_STATE_NAME("JumpDownState");

  static void Describe(Type<DogJumpDownStateController>& type) {
    using T = DogJumpDownStateController;
    type.Fields<&T::downCurve, &T::hintTemplate, &T::fxOffset, &T::originalMaterial, &T::dissolveMaterial,
                &T::meshRenderer>();
  }

 private:
  void OnEnter() override {
    StateController::OnEnter();
    meshRenderer->SetSharedMaterial(dissolveMaterial);
    owner->Animator().SetTrigger("Dissolve");
    previousHeight = 0;
    combat::SpawnFx(hintTemplate, Self().Position() + Self().Forward() * fxOffset, Self().Rotation());
    SetBodyLayer(*owner, "GroundEnemy");
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    const float height = downCurve.Evaluate(GetNormalizedTime(duration));
    RaiseModel(*owner, height - std::exchange(previousHeight, height));
  }
  void OnExit() override { meshRenderer->SetSharedMaterial(originalMaterial); }

  /// How far the figure has sunk, over the state.
  Curve downCurve;
  Ref<SceneObject> hintTemplate;
  float fxOffset = 0;
  std::shared_ptr<Material> originalMaterial;
  std::shared_ptr<Material> dissolveMaterial;
  Ref<Renderer> meshRenderer;
  float previousHeight = 0;
};
REGISTER_TYPE(DogJumpDownStateController, enemies::StateController);

/// Comes up out of a glowing ring, turning toward its target.
class DogJumpPrepareStateController : public enemies::StateController {
 public:
  FIXED_STATE_NAME("JumpPrepareState");

  static void Describe(Type<DogJumpPrepareStateController>& type) {
    type.Fields<&DogJumpPrepareStateController::teleporterTemplate>();
  }

 private:
  void OnEnter() override {
    StateController::OnEnter();
    forceExit = true;
    combat::SpawnFx(teleporterTemplate, Self().Position(), Self().Rotation());
    SetBodyLayer(*owner, "Enemy");
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    owner->Self().SetForward(Normalized(owner->AimPoint() - owner->Self().Position()));
  }
  void CheckTimeOverTransitions(StateController& controller) override {
    StateController::CheckTimeOverTransitions(controller);
    forceExit = false;
  }
  void OnExit() override {
    if (forceExit) ResetModel(*owner);
  }

  Ref<SceneObject> teleporterTemplate;
  bool forceExit = false;
};
REGISTER_TYPE(DogJumpPrepareStateController, enemies::StateController);

/// Waits unseen under the floor for a while.
class DogUndergroundStateController : public enemies::StateController {
 public:
  FIXED_STATE_NAME("UndergroundState");

  static void Describe(Type<DogUndergroundStateController>& type) {
    using T = DogUndergroundStateController;
    type.Fields<&T::durationRange, &T::info>();
    type.Methods<&T::ActiveInfo, &T::DeactiveInfo>();
  }

 private:
  void OnEnter() override {
    StateController::OnEnter();
    duration = Random::Range(durationRange.x, durationRange.y);
    Model(*owner).SetActive(false);
    SetBodyLayer(*owner, "GroundEnemy");
    DeactiveInfo();
  }
  void OnExit() override {
    Model(*owner).SetActive(true);
    SetBodyLayer(*owner, "Enemy");
  }
  void ActiveInfo() {
    if (info) info->SetActive(true);
  }
  void DeactiveInfo() {
    if (info) info->SetActive(false);
  }

  /// The shortest and the longest wait, in seconds.
  Vec2 durationRange{};
  Ref<SceneObject> info;
};
REGISTER_TYPE(DogUndergroundStateController, enemies::StateController);

}  // namespace
}  // namespace bosses
