#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bosses/thunder/falling_thunder.h"
#include "bosses/thunder/thunder_balls.h"
#include "enemies/ai/state_controller.h"

namespace engine {
class ParticleSystem;
}

namespace bosses {

/// Nodens's great channel: rings of lightning about it, waves of balls that fly home to charge it, and in one stage
/// a storm. Four balls home make it stronger; too few leave it stunned.
class BossCThunderStateController : public enemies::StateController, public IThunderBallController {
 public:
  /// A ring of ground about the boss that its own timeline strikes.
  struct AttackRangeConfig {
    static void Describe(Type<AttackRangeConfig>& type);

    float minDistance = 0;
    float maxDistance = 0;
    /// Seconds before the next ring takes over.
    float attackInterval = 0;
    Color gizmoColor{};
    combat::EventDrivenController effect;
  };

  /// One wave of balls: its timeline lets each of them loose.
  struct ThunderBallConfig {
    static void Describe(Type<ThunderBallConfig>& type);

    std::vector<Ref<BossThunderBall>> ballTemplates;
    int spawnCount = 0;
    float duration = 0;
    combat::EventDrivenController effect;
  };

  /// The charge effects go to the first three balls home; the next one ends the channel.
  static constexpr int MaxCollectBallCount = 3;

  static void Describe(Type<BossCThunderStateController>& type);
  FIXED_STATE_NAME("ThunderAttackState");

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  void DoInteraction(BossThunderBall& ball) override;
  void CollectAction(BossThunderBall& ball) override;
  void Recycle(SceneObject& object) override;

  /// Set by a fourth ball home, and kept until the channel begins again.
  bool EnhancedState() const { return enhancedState; }
  int CollectedBalls() const { return currentCollectBall; }
  const std::vector<Ref<BossThunderBall>>& ThunderBalls() const { return thunderBalls; }
  /// Strikes whoever of its targets stands between those distances of `center`.
  void StrikeAround(Vec3 center, float minDistance, float maxDistance) const;

  // For the timelines.
  void PrepareRangeAttack();
  void PrepareBallAttack();
  void PrepareFallingAttack();
  void DoRangeAttack();
  void DoThunderBallAttack();
  void DoThunderFallingAttack();
  void ClearAttackAssets();

 private:
  void ChooseRing();
  Routine RingRoutine();
  Routine BallRoutine();
  Routine FallingRoutine();
  ThunderBallConfig& Wave();
  void SpreadWave();
  Ref<BossThunderBall> DrawBallTemplate();
  void PlayChargeFx(int index, bool play);

  std::vector<std::string> targetTags;
  LayerMask rangeAttackLayer;
  combat::DamageArgs rangeDamage;
  std::vector<AttackRangeConfig> rangeConfigs;
  int thunderFallingStage = 0;
  // By stage.
  std::vector<ThunderBallConfig> ballConfigs;
  float ballDistance = 0;
  std::vector<float> ballAngleConfig;
  std::vector<int> ballWaveConfig;
  std::vector<int> thunderCountConfig;
  std::vector<float> thunderAngleConfig;
  Vec2 thunderDistanceRange{};
  Ref<FallingThunder> thunderTemplate;
  Ref<engine::ParticleSystem> idleFx;
  float dizzyDuration = 3;
  std::vector<Ref<engine::ParticleSystem>> chargeFxs;
  combat::EventDrivenController commonEffect;

  bool enhancedState = false;
  std::optional<AttackRangeConfig> currentConfig;
  std::vector<Ref<SceneObject>> thunderInstanceContainer;
  std::vector<Vec3> directionContainer;
  std::vector<RoutineHandle> taskList;
  float rangeAttackTimer = 0;
  float ballAttackTimer = 0;
  std::vector<Ref<BossThunderBall>> thunderBalls;
  Ref<BossThunderBall> previousBallTemplate;
  int sameColorTemplateCount = 0;
  int currentCollectBall = 0;
  int currentBallWaveCount = 0;
};

}  // namespace bosses
