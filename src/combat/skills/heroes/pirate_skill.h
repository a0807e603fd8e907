#pragma once

#include <string>
#include <vector>

#include "combat/skills/character_state_skill.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/layers.h"

namespace combat {

class PirateSkillProjectile;

/// The captain's own skill: the first use marks up to three enemies nearby, the next makes every mark strike. Its
/// passive may mark the enemy that a hit lands on.
class PirateSkill : public BaseCharacterStateSkill, public IPassiveSkill {
 public:
  static void Describe(Type<PirateSkill>& type);

  void TakeSkill() override;
  const std::string& ConditionID() const override { return conditionID; }
  bool Apply(player::PlayerController& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void Release() override { BaseCharacterStateSkill::Release(); }

  /// The marks that are on enemies now, by enemy.
  const OrderedMap<Ref<SceneObject>, Ref<PirateSkillProjectile>>& FlagEnemys() const { return flagEnemys; }

 protected:
  void InitializeModel(const std::shared_ptr<data::SkillItemModel>& itemModel) override;

 private:
  void FlagTarget(const Ref<SceneObject>& target);
  void RemoveFlagEnemy(const Ref<SceneObject>& target);
  void KillEnemyCallBack(const Ref<SceneObject>& enemy);

  std::string conditionID = "DamageEnemy";
  Ref<SceneObject> hintTemplate;
  float flagProb = 0.3f;
  Ref<SceneObject> debuffTemplate;
  std::vector<std::string> targetTag;
  float detectRange = 10;
  LayerMask targetLayer;
  float validDamagePoint = 0;
  bool passiveSkill = false;
  float scaleDamage = 0;
  float recoverMp = 0;
  float createBombProb = 0;
  OrderedMap<Ref<SceneObject>, Ref<PirateSkillProjectile>> flagEnemys;
  bool singleFlag = false;
};

}  // namespace combat
