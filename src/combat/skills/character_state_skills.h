#pragma once

#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/skills/character_state_skill.h"
#include "engine/scene/layers.h"

namespace enemies {
class PluggableEnemy;
}

namespace combat {

/// The family's common rule: the player must also be in one of `validPlayerState`, in a swing, or holstering.
class PlayerStateSkill : public BaseCharacterStateSkill {
 public:
  static void Describe(Type<PlayerStateSkill>& type);
  bool CanTakeSkill() override;

 protected:
  std::vector<std::string> validPlayerState;
};

/// Frightens everything of the named tags around the player with one all-area hit, under an effect.
class FearSkill : public PlayerStateSkill {
 public:
  static void Describe(Type<FearSkill>& type);
  void TakeSkill() override;
  void Release() override;

 protected:
  void OnSkillOver() override;

 private:
  void PlaceFx();
  void FrightenAround();

  float damageRadius = 5;
  LayerMask targetLayer;
  std::vector<std::string> targetTag;
  DamageArgs damage;
  Ref<SceneObject> fxTemplate;
  /// In the player's frame.
  Vec3 offset{};
  Ref<SceneObject> fxInstance;
};

/// A moment of fury: the player's general skill state and an attack buff of the player's own damage, for the skill
/// time.
class HyperSkill : public PlayerStateSkill {
 public:
  static void Describe(Type<HyperSkill>& type);
  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void TakeSkill() override;
  void Release() override;

 private:
  Ref<SceneObject> fxTemplate;
  Vec3 offset{};
  float animationDuration = 0;
  Ref<SceneObject> buff;
  Ref<SceneObject> fxInstance;
  float buffDuration = 0;
};

/// Turns the player invisible for the skill time.
class InvisibleSkill : public PlayerStateSkill {
 public:
  static void Describe(Type<InvisibleSkill>& type);
  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void TakeSkill() override;

 protected:
  void OnSkillOver() override;
};

/// The side-step of the roll button. It can be taken again whenever the player may roll, cool-down or not.
class RollSkill : public PlayerStateSkill {
 public:
  static void Describe(Type<RollSkill>& type);
  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  bool CanTakeSkill() override;
  void TakeSkill() override;

 protected:
  bool IsRollSkill() const override { return true; }

 private:
  float coolDownTime = 0;
};

/// A leap backwards.
class RollBackSkill : public PlayerStateSkill {
 public:
  static void Describe(Type<RollBackSkill>& type);
  void TakeSkill() override;
};

/// A shield bash of the skill's damage.
class ShieldCounterSkill : public PlayerStateSkill {
 public:
  static void Describe(Type<ShieldCounterSkill>& type);
  void TakeSkill() override;
};

/// A charge that rams what stands in the way, for the skill's damage.
class CrashSkill : public PlayerStateSkill {
 public:
  static void Describe(Type<CrashSkill>& type);
  void TakeSkill() override;
};

/// A beam of the skill's damage.
class BeamSkill : public PlayerStateSkill {
 public:
  static void Describe(Type<BeamSkill>& type);
  void TakeSkill() override;
};

/// Strikes down every living enemy of the listed kinds at once, hiding its body.
class SealBottleSkillController : public Asset {
 public:
  static void Describe(Type<SealBottleSkillController>& type);

  void ClearEnemy();

 private:
  void AdditionalAction(enemies::PluggableEnemy& enemy);

  std::vector<std::string> controlEnemys;
  std::string deadState;
};

}  // namespace combat
