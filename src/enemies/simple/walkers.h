#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "foundation/time/timer.h"

namespace engine {
class Animator;
class CharacterController;
class NavAgent;
}  // namespace engine

namespace enemies {

/// Wanders about inside a box around where it was started: walks, stands, turns, and turns back at the box's edge or
/// at whatever blocks it.
class RandomPatrolController : public Component {
 public:
  enum class MoveState { Move, Rotate, Relax };

  static void Describe(Type<RandomPatrolController>& type);

  /// Centres the area where the body stands, and begins to walk with that animator.
  void StartMove(const Ref<Animator>& walker);
  /// Only the size counts: StartMove centres it.
  void SetMoveArea(Vec3 size) { moveArea = size; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void Move();
  void Rotate();
  void Relax();
  void RotateFor(Vec3 direction, float seconds);
  void SetSpeed(int speed) const;

  /// The size of the box.
  Vec3 moveArea{6, 2, 6};
  Ref<CharacterController> characterController;
  Ref<Animator> animator;
  float moveSpeed = 1;
  float rotateTime = 0.25f;
  float attemptAngle = 20;
  Vec2 moveDuration{1, 2};
  Vec3 targetDirection{};
  Vec3 startPosition{};
  Bounds area;
  MoveState state = MoveState::Move;
  Timer timer;
  Vec3 previousPosition{};
  float angle = 0;
};

/// Walks its agent to a goal, an object or a point.
class GoalDrivenNavController : public Component {
 public:
  static void Describe(Type<GoalDrivenNavController>& type);

  void SetTarget(const Ref<SceneObject>& value) { target = value; }
  void StartMove();
  void StopMove();
  /// To a point, right up to it.
  void MoveBack(Vec3 position);
  /// How far it still has to go.
  float GetStopDistance() const;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<SceneObject> target;
  Vec3 targetPosition{};
  Ref<NavAgent> agent;
  bool move = false;
  float stopDistance = 0;
};

}  // namespace enemies
