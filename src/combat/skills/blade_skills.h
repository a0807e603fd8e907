#pragma once

#include <span>
#include <string>
#include <vector>

#include "combat/skills/state_driven_skill.h"
#include "engine/scene/layers.h"

namespace engine {
class CharacterController;
class ParticleSystem;
}  // namespace engine

namespace combat {

class AttackBox;
class AttackBoxIntervalDamage;
class IEnemy;

/// A spinning sword that, after a moment, attacks for the skill time: beside the player, where it was, or flying at
/// the nearest enemy.
class SwordRotateSkill : public BaseStateDrivenSkill {
 public:
  enum class MovePattern {
    /// Stays where it was.
    None = 0,
    FollowPlayer = 1,
    /// Flies at the nearest enemy.
    LockTarget = 2,
  };

  static void Describe(Type<SwordRotateSkill>& type);

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void TakeSkill() override;
  /// Calls the sword back at once.
  void CancelSkill() override;

 protected:
  void PushStates(OwnedStates& states) override;

 private:
  class PrepareState;
  class SkillAttackState;
  class StaticAttackState;
  class TargetLockAttackState;

  /// Leaves the skill's object where it is in the world.
  Ref<SceneObject> Detach();
  /// Back under the skill controller, at its origin.
  void Reattach(const Ref<SceneObject>& parent);
  void StartAttack();
  void EndAttack();
  Ref<IEnemy> FindClosestTarget() const;

  Ref<AttackBox> attackBox;
  MovePattern movePattern = MovePattern::FollowPlayer;
  float moveSpeed = 8;
  Ref<engine::CharacterController> characterController;
  float targetDetectRadius = 8;
  LayerMask targetLayer;
  float closestDistance = 0.5f;
  float playerShowTime = 0.2f;
  Ref<ParticleSystem> skillFx;
};

/// Blades that circle the player for the skill time, each hitting what it meets at most once per interval. Its
/// passive, learnt as a talent, makes every critical hit lower the cost of the next skill.
class BladeCycloneSkill : public BaseStateDrivenSkill, public IPassiveSkill {
 public:
  struct BladeConfig {
    static void Describe(Type<BladeConfig>& type);

    Ref<SceneObject> levelBladeNode;
    Ref<AttackBoxIntervalDamage> attackBox;
    Ref<ParticleSystem> fx;
  };

  static void Describe(Type<BladeCycloneSkill>& type);

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  bool CanTakeSkill() override;
  void TakeSkill() override;
  void NotifyAttrributeChanged() override;
  /// Puts the blades away at once.
  void CancelSkill() override;
  void Release() override { BaseStateDrivenSkill::Release(); }

  const std::string& ConditionID() const override { return conditionID; }
  bool Apply(player::PlayerController& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

  // What the talents have made of it.
  float DamageInterval() const { return damageInterval; }
  int BladeCount() const { return bladeCount; }
  float RotateSpeed() const { return rotateSpeed; }
  float BladeWideAddition() const { return bladeWideAddition; }
  float SkillDamagePoint() const { return skillDamagePoint; }
  bool PassiveSkillActive() const { return passiveSkillActive; }

 protected:
  void PushStates(OwnedStates& states) override;

 private:
  class PrepareState;
  class SkillAttackState;

  void UpdateTalentAttribute();
  void ShowBlades();
  void HideBlades();
  void RotateBlade(float elapsed);
  /// The configured blades that are in use.
  std::span<BladeConfig> UsedBlades();

  std::string conditionID = "CriticalTimes";
  float basicSkillTime = 5;
  float basicDamageInterval = 1;
  float basicRotateSpeed = 180;
  int basicBladeCount = 1;
  float prepareTime = 0.3f;
  Ref<SceneObject> parentNode;
  std::vector<BladeConfig> bladeConfig;

  std::shared_ptr<data::SkillItemModel> itemModel;
  float damageInterval = 0;
  int bladeCount = 0;
  float rotateSpeed = 0;
  float bladeWideAddition = 1;
  float skillDamagePoint = 0;
  bool passiveSkillActive = false;
};

}  // namespace combat
