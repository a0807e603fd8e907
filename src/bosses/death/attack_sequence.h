#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/ai/composite_states.h"
#include "enemies/ai/decisions.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace bosses {

/// Plays a number of attacks that grows with the stage, choosing each between two by weights that lean away from
/// whichever was just chosen, so that the same attack seldom comes many times in a row. A coded decision of a
/// sub-state asks for each next attack; once they are used up, the state's own time-over transitions lead out.
class BossANormalAttackStateController : public enemies::CompositeMonoState, public enemies::ICodedDecision {
 public:
  struct AttackWeightConfig {
    static void Describe(Type<AttackWeightConfig>& type);

    /// The state asked for when this attack is chosen.
    std::string stateName;
    float weight = 0;
    /// In this sequence.
    float currentWeight = 0;
    /// Up to and including this attack, worked out before each choice.
    float propability = 0;
  };

  static void Describe(Type<BossANormalAttackStateController>& type);

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override;
  void OnEnter() override;
  const std::string& Name() const override { return compositeStateName.empty() ? Self().Name() : compositeStateName; }
  std::string HierachicalName() const override { return Name(); }
  void Decide() override;

  int CurrentAttackCount() const { return currentAttackCount; }
  const AttackWeightConfig& WeightConfigA() const { return weightConfigA; }
  const AttackWeightConfig& WeightConfigB() const { return weightConfigB; }

 private:
  void OnCheckContent() override;

  AttackWeightConfig weightConfigA;
  AttackWeightConfig weightConfigB;
  /// By stage, with an entry for every stage.
  std::vector<int> attackCount;
  float weightDecrease = 0;
  std::string compositeStateName;
  /// The first is entered with the sequence.
  std::vector<Ref<enemies::StateController>> attackStates;
  int currentAttackCount = 0;
  float totalWeight = 0;
};

/// Fades out, and comes back beside the target on a side free of obstacles, facing it, to go on with the sequence.
class BossATeleportationStateController : public enemies::StateController, public enemies::ICodedDecision {
 public:
  FIXED_STATE_NAME("TeleportationState");

  static void Describe(Type<BossATeleportationStateController>& type);

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  void Decide() override;

  Vec3 TargetPosition() const { return targetPosition; }
  bool DissolvedIn() const { return dissolvedIn; }

 private:
  /// On the target's left or right at random, or on another side when that one is blocked.
  Vec3 ChooseLandingPoint() const;
  bool IsSideFree(Vec3 origin, Vec3 side, Vec3 quarry) const;
  /// On ground that the target could walk to.
  static bool CanStand(Vec3 quarry, Vec3 point);
  void Reappear();

  float preferDistance = 0;
  LayerMask obstacleLayer;
  /// Half extents of the box swept toward a side.
  Vec3 detextBoxSize{};
  Vec3 detectOffset{};
  /// Seconds into the state.
  float dissolveInPoint = 0;
  std::shared_ptr<engine::Material> dissovleMaterial;
  Ref<engine::Renderer> meshRenderer;
  Ref<BossANormalAttackStateController> attackController;
  /// Stepped once, as the boss comes back: what it holds up to `dissolveInPoint` happens then.
  combat::EventDrivenController effect;
  std::shared_ptr<engine::Material> originalMaterial;
  bool dissolvedIn = false;
  Vec3 targetPosition{};
};

}  // namespace bosses
