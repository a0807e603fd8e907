#pragma once

#include <memory>
#include <vector>

#include "combat/damage/spawned.h"
#include "combat/damage/targets.h"
#include "dungeon/rooms/position_monitor_target.h"
#include "enemies/ai/composite_states.h"
#include "enemies/body/pluggable_enemy.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace bosses {

class BossAMirrorImage;

/// Takes the boss to a place on a circle about the room's middle and sets mirror images of it on the same circle,
/// all facing the middle. Its timeline calls the steps by name.
class BossMirrorImageStateController : public enemies::StateController {
 public:
  FIXED_STATE_NAME("MirrorImageState");

  static void Describe(Type<BossMirrorImageStateController>& type);

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  // For the timeline.
  void CreateMirrorImage();
  void ClearMirrorImages();
  void DissolveOwner();
  void DissolveInOwner();
  void ResumeMaterial();

  const std::vector<Ref<BossAMirrorImage>>& MirrorImages() const { return mirrorImageContainer; }
  /// The directions of the places from the middle, the boss's first.
  const std::vector<Vec3>& MirrorImagePosition() const { return mirrorImagePosition; }

 private:
  void OnCheckContent() override;
  /// For the current stage, and no more than the places worked out.
  int ImageCount() const;

  /// By stage.
  std::vector<int> mirrorImageCount;
  /// The circle's radius.
  float pointDistance = 8;
  float minAngle = 60;
  Ref<BossAMirrorImage> mirrorImageTemplate;
  std::shared_ptr<engine::Material> dissovleMaterial;
  Ref<engine::Renderer> meshRenderer;
  combat::EventDrivenController effect;
  std::shared_ptr<engine::Material> originalMaterial;
  std::vector<Ref<BossAMirrorImage>> mirrorImageContainer;
  std::vector<Vec3> mirrorImagePosition;
};

/// A shade of the boss that runs a barrage of its own. It takes no health: breaking its tenacity ends it, and while
/// it lives the boss's tenacity bar shows its own.
class BossAMirrorImage : public Component,
                         public IPooledObject,
                         public combat::IDamageable,
                         public enemies::IBarrageAttackOwner,
                         public combat::IDynamicGroupElement,
                         public combat::IDynamicController,
                         public dungeon::IPositionMonitorTarget {
 public:
  static void Describe(Type<BossAMirrorImage>& type);

  void InitInstance() override;
  combat::DamageFeedback Damage(const combat::SharedDamage& args) override;

  SceneObject& TargetTransform() const override { return Self(); }
  const Ref<combat::IAITarget>& CurrentTarget() const override;
  engine::Animator& Animator() const override { return *animator; }
  float CurrentTenacity() const override { return currentTenacity; }
  int AttackStage() const override { return mirrorImageOwner ? mirrorImageOwner->AttackStage() : 0; }
  void FullTenacity() override { currentTenacity = tenacityValue; }

  /// Back to the pool.
  void Kill() override;
  /// What it shoots goes with the boss.
  void Add(const Ref<combat::IDynamicGroupElement>& item) override;
  void Remove(const Ref<combat::IDynamicGroupElement>& item) override;

  Vec3 TargetPosition() const override { return Self().Position(); }
  dungeon::PositionMonitorTargetType MonitorType() const override { return dungeon::PositionMonitorTargetType::Enemy; }

  void InitOwner(enemies::PluggableEnemy& boss);
  /// Dissolves and goes back to the pool.
  void ForceDead();
  bool IsDead() const { return isDead; }
  std::string CurrentStateName() const { return hsm.CurrentStateName(); }

 private:
  class DissolveInState;
  class DeadState;
  class IdleState;

  /// One that no pool lent begins its life here.
  void OnStart() override;
  void OnFrame() override;
  void OnCheckContent() override;

  void BuildStates();
  combat::DamageFeedback WearDownTenacity(float tenacityDamage);
  void ShowFx(const Ref<SceneObject>& fxTemplate, Vec3 offset) const;
  void Die();

  Ref<engine::Animator> animator;
  std::shared_ptr<engine::Material> dissovleMaterial;
  Ref<engine::Renderer> meshRenderer;
  float tenacityValue = 0;
  Ref<enemies::EnemyInfoItem> infoItem;
  /// Seconds after its coming in which hits fail.
  float invincibleTime = 0.5f;
  float deadDuration = 0;
  float dissolveInDuration = 0;
  /// A barrage.
  Ref<enemies::StateController> attackController;
  bool enableDebug = false;

  std::shared_ptr<engine::Material> originalMaterial;
  enemies::DizzyConfig dizzyConfig;
  float currentTenacity = 0;
  Timer invincibleTimer;
  HierarchicalStateMachine hsm{this};
  OwnedStates ownStates;
  bool isDead = false;
  Ref<enemies::PluggableEnemy> mirrorImageOwner;
};

}  // namespace bosses
