#pragma once

#include <memory>
#include <vector>

#include "enemies/ai/state_controller.h"

namespace engine {
class Animator;
class Material;
class Renderer;
}  // namespace engine

namespace bosses {

class HasturMoveStateController;

/// The grab itself, played by a model of its own.
class HasturGrabAttackStateController : public enemies::TimelineState {
 public:
  static void Describe(Type<HasturGrabAttackStateController>& type);
  FIXED_STATE_NAME("GrabAttackState");

  void OnEnter() override;

 private:
  combat::DamageCalculation TimelineDamage() override { return PlainDamage(); }

  Ref<Animator> grabAnimator;
};

/// Sinks and rises at a new point, outside the loop of the movement state.
class HasturHiddenStateController : public enemies::StateController {
 public:
  static void Describe(Type<HasturHiddenStateController>& type);

  void OnEnter() override;
  /// Runs no transitions: only its time, and then its time-over transitions.
  void OnUpdate() override;
  void OnExit() override;

 private:
  Ref<HasturMoveStateController> controller;
  bool dissolve = false;
};

/// A copy of the boss that rises at a point, and flies to the grab point.
class HasturMirrorImage : public Component {
 public:
  static void Describe(Type<HasturMirrorImage>& type);

  void Init(const Ref<SceneObject>& sender, const Ref<Animator>& smallTenacle, const SceneObject& target,
            Callback<void(SceneObject&)> recycle);
  void Kill();

 private:
  void OnFrame() override;

  // For its timeline.
  void DissolveIn();
  void ResumeMaterial();
  void HideSmallTenacle();
  void EnableSmallTenacle();
  void Dissolve();
  void DisableModel();
  void StartMove();

  SceneObject& Model() const;

  Ref<Animator> mainAnimator;
  Ref<Renderer> meshRenderer;
  std::shared_ptr<Material> dissolveMaterial;
  std::shared_ptr<Material> normalMaterial;
  float flyTime = 0;
  /// Unused: the flight is straight.
  Vec3 bezierHandleIn{}, bezierHandleOut{};
  combat::EventDrivenController effect;

  float timeEscaped = 0;
  Ref<Animator> smallTenacle;
  Callback<void(SceneObject&)> RecycleAction;
  bool enableMove = false;
  Vec3 startPosition{}, targetPosition{};
};

/// Sends copies of the boss from other points of its rings to one grab point; it ends when the last is back.
class HasturMirrorStateController : public enemies::TimelineState, public enemies::IRoutineStateController {
 public:
  static void Describe(Type<HasturMirrorStateController>& type);
  FIXED_STATE_NAME("MirrorImageState");

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override;
  void OnEnter() override;
  void OnUpdate() override;
  /// Takes every copy back.
  void CancelRoutine() override;

  const std::vector<int>& SelectIndexes() const { return selectIndexes; }

 private:
  void OnCheckContent() override;
  /// Distinct points for the copies, none of them the boss's own.
  void PrepareIndexes();
  // For the timeline.
  void CreateMirrorImage();
  void RecycleMirrorImage(SceneObject& instance);
  /// For a timeline that fills itself: one creation for each copy, `mirrorTimespan` apart.
  void InitEvent();

  Ref<HasturMoveStateController> moveState;
  float mirrorTimespan = 0;
  Ref<SceneObject> grabPoint;
  std::vector<Ref<HasturMirrorImage>> mirrorImages;

  std::vector<int> indexContainer;
  std::vector<int> selectIndexes;
  int currentIndex = 0;
  int recycleCount = 0;
};

}  // namespace bosses
