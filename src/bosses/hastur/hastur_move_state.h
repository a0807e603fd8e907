#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/ai/composite_states.h"

namespace engine {
class Animator;
class Material;
class Renderer;
}  // namespace engine

namespace bosses {

/// Hastur's way of moving: it sinks into the floor and rises at another point of rings about the room's middle, among
/// small tentacles that stand where it is not. After some moves it rises straight into an attack.
class HasturMoveStateController : public enemies::CompositeMonoState, public enemies::IRoutineStateController {
 public:
  static void Describe(Type<HasturMoveStateController>& type);
  FIXED_STATE_NAME("MoveState");

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override;
  void OnEnter() override;
  /// Takes the small tentacles back and gives the body its own look.
  void CancelRoutine() override;

  /// Offsets from the room's middle; the first is the middle itself.
  const std::vector<Vec3>& PositionContainer() const { return positionContainer; }
  /// The point that the boss stands on.
  int PreviousPointIndex() const { return previousPointIndex; }
  /// One for each point, by its index.
  const std::vector<Ref<Animator>>& SmallTentacle() const { return smallTentacle; }
  float InOutDuration() const { return inOutDuration; }
  float DissolveOutPoint() const { return dissolveOutPoint; }

  /// A point of the other half of the rings than the one the boss stands on; never the middle.
  void SelectPosition();
  /// The point farthest from the target.
  void SelectFarestPosition();
  /// The attack that the next rise ends in, and where the boss rises for it.
  void DecideAttack();

  // A sink, which the hidden state outside the loop shares.
  void BeginSink();
  /// The body fades into the floor, and the point's small tentacle comes back.
  void DissolveOut();
  void SetBodyMaterial(bool dissolving) const;
  Animator& BigTentacle() const { return *bigTentacle; }

 private:
  class MoveOutState;
  class IdleState;
  class HiddenState;

  void OnCheckContent() override;
  void InitTentacle();
  void PlaceAt(int index);
  Vec3 PointPosition(int index) const;

  float pointLength = 0;
  int pointCount = 12;
  int moveCountMin = 0;
  int moveCountMax = 0;
  float inOutDuration = 0;
  float idleDuration = 0;
  /// Seconds into a rise at which the body is whole again.
  float dissolveInPoint = 0;
  /// Seconds into a rise at which the big tentacle fades.
  float bigTenacleDissolve = 1;
  /// Seconds into a sink at which the body starts to fade.
  float dissolveOutPoint = 0;
  Ref<Animator> pedestal;
  Ref<Animator> bigTentacle;
  std::shared_ptr<Material> dissolveMaterial;
  Ref<Renderer> meshRenderer;
  Ref<Renderer> bigTenacleRenderer;
  std::vector<Ref<Animator>> smallTentacle;
  std::string attackAStateName;
  std::string attackBStateName;
  std::string ultimateStateName;
  /// Grab attacks before the ultimate.
  int ultimateCondition = 0;

  std::shared_ptr<Material> originalMaterial;
  int previousPointIndex = 0;
  bool tentacleInit = false;
  std::vector<Vec3> positionContainer;
  /// Empty for a plain move.
  std::string pendingStateName;
  int currentMoveCount = 0;
  int currentGrabAttackCount = 0;
};

}  // namespace bosses
