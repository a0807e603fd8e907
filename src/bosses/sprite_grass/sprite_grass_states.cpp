#include "combat/damage/spawned.h"
#include "combat/damage/targets.h"
#include "enemies/ai/decisions.h"
#include "enemies/ai/field_of_view_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/states/attacks/animation_state.h"
#include "enemies/states/life/dead_states.h"
#include "engine/animation/animator.h"
#include "presentation/audio/game_audio_manager.h"

// The sprite grass: a bud that sleeps until it sees someone, grows into a flower that sprays turning fans of seeds,
// and flinches and dies one way as a bud and another as a flower.
namespace bosses {
namespace {

/// Asleep as a bud, with an eye open for whoever comes near.
class SpriteGrassSleepIdleStateController : public enemies::AnimationStateController {
 public:
  static void Describe(Type<SpriteGrassSleepIdleStateController>& type) {
    type.Fields<&SpriteGrassSleepIdleStateController::fovController>();
  }

 private:
  void OnEnter() override {
    AnimationStateController::OnEnter();
    fovController->StartTargetCheck();
    fovController->OnTargetInSight.Add(this, &SpriteGrassSleepIdleStateController::TargetInSight);
  }
  void OnExit() override {
    AnimationStateController::OnExit();
    fovController->StopTargetCheck();
    fovController->OnTargetInSight.Remove(this, &SpriteGrassSleepIdleStateController::TargetInSight);
  }
  void TargetInSight() {
    const auto& seen = fovController->TargetList();
    if (seen.empty() || !seen.front()) return;
    if (const auto target = seen.front()->GetComponent<combat::IAITarget>()) owner->SetCurrentTarget(target);
  }

  Ref<enemies::FieldOfViewController> fovController;
};
REGISTER_TYPE(SpriteGrassSleepIdleStateController, enemies::AnimationStateController);

/// The bud opens. From then on the plant counts as grown, until a CodeExecuteDecision clears the flag.
class SpriteGrassGrowthFlagStateController : public enemies::AnimationStateController,
                                             public enemies::ICodedVerifyDecision,
                                             public enemies::ICodedFunc {
 public:
  static void Describe(Type<SpriteGrassGrowthFlagStateController>&) {}

  bool Decide() override { return growthFlag; }
  void DecisonFunc() override { growthFlag = false; }

 private:
  void OnEnter() override {
    AnimationStateController::OnEnter();
    growthFlag = true;
  }

  bool growthFlag = false;
};
REGISTER_TYPE(SpriteGrassGrowthFlagStateController, enemies::AnimationStateController);

/// Sprays seeds at intervals while its muzzle turns, for a random while.
class SpriteGrassAttackStateController : public enemies::AnimationStateController {
 public:
  static void Describe(Type<SpriteGrassAttackStateController>& type) {
    using T = SpriteGrassAttackStateController;
    type.Fields<&T::attackDuring, &T::attackInterval, &T::bulletTemplate, &T::shootPoint, &T::bulletNumber, &T::angles,
                &T::isRotate, &T::rotateSpeed, &T::exitTrigger, &T::audioName>();
  }

 private:
  void OnEnter() override {
    AnimationStateController::OnEnter();
    duration = Random::Range(attackDuring.x, attackDuring.y);
  }
  void OnUpdate() override {
    AnimationStateController::OnUpdate();
    if (isRotate) shootPoint->Rotate(Euler(rotateSpeed * Time::Delta()));
    // The interval runs on from one visit to the next, so the first volley of a visit may come at once.
    if (intervalTimer >= attackInterval) {
      intervalTimer = 0;
      Volley();
    }
    intervalTimer += Time::Delta();
  }
  void OnExit() override {
    AnimationStateController::OnExit();
    owner->Animator().SetTrigger(exitTrigger);
  }
  void OnCheckContent() override {
    if (bulletNumber > 1 && std::ssize(angles) < bulletNumber) {
      Log::Error(this, "angles needs one entry for each bullet");
    }
  }

  void Volley() const {
    if (!bulletTemplate) return;
    for (int index = 0; index < bulletNumber; ++index) {
      const Vec3 forward = Yaw(bulletNumber == 1 ? 0 : angles.at(index)) * shootPoint->Forward();
      const Ref<SceneObject> bullet =
          combat::SpawnElement(bulletTemplate, shootPoint->Position(), LookRotation(forward));
      // Started like every enemy's shot, so that it hits with the plant's own points.
      if (const auto projectile = bullet ? bullet->GetComponent<combat::IProjectile>() : nullptr) {
        projectile->Init(owner->Self(), static_cast<float>(owner->AttackPoint()));
      }
    }
    presentation::PlaySound(audioName);
  }

  /// The shortest and the longest spell of shooting, in seconds.
  Vec2 attackDuring{};
  float attackInterval = 1;
  Ref<SceneObject> bulletTemplate;
  Ref<SceneObject> shootPoint;
  int bulletNumber = 1;
  /// Degrees from the muzzle's forward, one for each bullet of a volley.
  std::vector<float> angles;
  bool isRotate = true;
  /// Degrees a second, about the muzzle's own axes.
  Vec3 rotateSpeed{0, 60, 0};
  std::string exitTrigger;
  std::string audioName;
  float intervalTimer = 0;
};
REGISTER_TYPE(SpriteGrassAttackStateController, enemies::AnimationStateController);

/// A flinch, which a grown plant shows with an animation of its own.
class SpriteGrassHurtStateController : public enemies::StateController {
 public:
  static void Describe(Type<SpriteGrassHurtStateController>& type) {
    using T = SpriteGrassHurtStateController;
    type.Fields<&T::growthHurtDecision, &T::growthHurtAnim, &T::name>();
  }

 private:
  const std::string& Name() const override { return name; }
  void OnEnter() override {
    StateController::OnEnter();
    if (growthHurtDecision && growthHurtDecision->Decide(*this)) owner->Animator().SetTrigger(growthHurtAnim);
  }

  std::shared_ptr<enemies::AIDecision> growthHurtDecision;
  std::string growthHurtAnim;
  std::string name;
};
REGISTER_TYPE(SpriteGrassHurtStateController, enemies::StateController);

/// Withers as a bud, or falls apart as a flower, each at its own pace.
class SpriteGrassDeadStateController : public enemies::DissovleDeadStateController {
 public:
  static void Describe(Type<SpriteGrassDeadStateController>& type) {
    using T = SpriteGrassDeadStateController;
    type.Fields<&T::downDeadTrigger, &T::downDeadAnimDuring, &T::grownDeadTrigger, &T::grownDeadAnimDuring,
                &T::grownDecision>();
  }

 private:
  void OnEnter() override {
    DissovleDeadStateController::OnEnter();
    const bool grown = grownDecision && grownDecision->Decide(*this);
    const float seconds = grown ? grownDeadAnimDuring : downDeadAnimDuring;
    dissovlePoint = dropPoint = seconds;
    duration = seconds + 1;
    owner->Animator().SetTrigger(grown ? grownDeadTrigger : downDeadTrigger);
  }

  std::string downDeadTrigger;
  float downDeadAnimDuring = 0;
  std::string grownDeadTrigger;
  float grownDeadAnimDuring = 0;
  std::shared_ptr<enemies::AIDecision> grownDecision;
};
REGISTER_TYPE(SpriteGrassDeadStateController, enemies::DissovleDeadStateController);

}  // namespace
}  // namespace bosses
