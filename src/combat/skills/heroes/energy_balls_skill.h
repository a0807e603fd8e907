#pragma once

#include <string>
#include <vector>

#include "combat/skills/character_state_skill.h"
#include "engine/scene/layers.h"

namespace combat {

/// The witch's own skill: she turns to the nearest enemy, gathers light and throws a fan of energy balls. Its passive
/// throws three balls about her when she is hurt.
class EnergyBallsShootSkill : public BaseCharacterStateSkill, public IPassiveSkill {
 public:
  /// Seconds from the start of a shot.
  struct TimeConfig {
    static void Describe(Type<TimeConfig>& type);

    float playEnergyFxTime = 0.3f;
    float shootTime = 1;
    float endAnimTime = 1.2f;
    float lockMoveTime = 0.5f;
  };

  static void Describe(Type<EnergyBallsShootSkill>& type);

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  bool CanTakeSkill() override;
  void TakeSkill() override;
  void OnUpdate() override;
  /// A shot that has not left yet stays in the hand.
  void CancelSkill() override { startSkill = false; }
  const std::string& ConditionID() const override { return conditionID; }
  bool Apply(player::PlayerController& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void Release() override { BaseCharacterStateSkill::Release(); }

  int BallCount() const { return ballCount; }
  /// The yaws of a shot's balls about its direction, in degrees.
  std::vector<float> FanAngles() const;

 private:
  void UpdateTalentAttribute();
  Ref<SceneObject> FindClosestTarget() const;
  void InstantiateBalls();
  void InitBall(SceneObject& ball, float damagePoint) const;

  std::string conditionID = "PlayerHurt";
  std::vector<std::string> validPlayerState;
  Vec3 offset{0, 1, 0};
  Ref<SceneObject> ballTemplate;
  Ref<SceneObject> passiveSkillBall;
  bool constantAngle = false;
  float angle = 20;
  int basicBallCount = 4;
  TimeConfig timeConfig;
  float detectRange = 10;
  LayerMask targetLayer;
  int ballCount = 0;
  Timer timer;
  Ref<SceneObject> target;
  Vec3 targetDirection{};
  bool startSkill = false;
  bool playEnergyFx = false;
  bool shootSkill = false;
  bool passiveSkill = false;
  float curDamagePoint = 0;
};

}  // namespace combat
