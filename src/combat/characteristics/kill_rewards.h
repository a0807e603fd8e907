#pragma once

#include <string>

#include "combat/characteristics/characteristic_support.h"
#include "data/config/item_enums.h"

namespace combat {

class IBuff;

/// By chance, a kill heals the holder.
class KillEnemyRecoverHP : public EffectCharacteristic {
 public:
  static void Describe(Type<KillEnemyRecoverHP>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::string probabilityName;
  std::string recoverHpName;
};

/// By chance, a kill puts seconds into the firearm's reload.
class KillEnemyRecoverBullet : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<KillEnemyRecoverBullet>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::string probabilityName;
  std::string recoverBulletName;
};

/// By chance, a kill makes the first skill ready. A reset that the skill refuses is owed, and paid at a later kill.
class KillEnemyResetSkill : public ScriptableWeaponCharacteristic {
 public:
  static constexpr char FlyTag[] = "FirstSkill";

  static void Describe(Type<KillEnemyResetSkill>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::string probabilityName;
  bool cachedFlag = false;
};

/// By chance, a kill shields the holder for a while.
class KillEnemyShield : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<KillEnemyShield>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void InitShieldBuff(IBuff& buff) const;

 private:
  std::string probabilityName;
  std::string shieldDurationName;
  Ref<SceneObject> shieldBuff;
  float shieldDuration = 0;
};

/// By chance, a hit on an enemy gives energy back.
class RecoverMagicPoint : public EffectCharacteristic {
 public:
  static void Describe(Type<RecoverMagicPoint>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::string probabilityName;
  std::string valueName;
};

/// A share of every hit's points heals the holder.
class VampireCharacteristic : public EffectCharacteristic {
 public:
  static void Describe(Type<VampireCharacteristic>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::string scaleName;
};

/// Adds to what a killed enemy drops of one currency. The bonus rides on the killing hit, which the enemy's death drop
/// reads.
class DropBonusCharacteristic : public ScriptableWeaponCharacteristic {
 public:
  enum class CalculateFunction { Count = 0, Scale = 1 };

  static void Describe(Type<DropBonusCharacteristic>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  /// `target` is the enemy's drop controller.
  void CalculateExtraDrop(Object& target, DamageArgs& args);
  void CalculateNumberByFunction(int& number) const;

 protected:
  /// Whether the effect shows even when the drop had nothing to add to.
  virtual bool AlwaysShowsEffect() const = 0;

  std::string numberName;
  Ref<SceneObject> fxTemplate;
  CalculateFunction function = CalculateFunction::Count;
  std::string itemID;
  data::ItemType type = data::ItemType::Currency;
  float value = 0;
};

/// By chance, a kill drops more of a currency.
class KillEnemyExtraDrop : public DropBonusCharacteristic {
 public:
  static void Describe(Type<KillEnemyExtraDrop>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  bool AlwaysShowsEffect() const override { return false; }

  std::string probabilityName;
};

/// Every kill drops more gold, and luck counts for nothing while it is held.
class LuckyToGold : public DropBonusCharacteristic {
 public:
  static void Describe(Type<LuckyToGold>& type);

  void Initialize(SceneObject& owner, const std::string& buffIconName) override;
  void Release(SceneObject& owner) override;

 private:
  bool AlwaysShowsEffect() const override { return true; }
};

}  // namespace combat
