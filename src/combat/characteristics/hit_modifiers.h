#pragma once

#include <string>

#include "combat/characteristics/characteristic_support.h"

namespace combat {

class IBuff;

/// By chance, the combo's last blow strikes critically, at the holder's full critical damage.
class ComboCCriticalAttack : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<ComboCCriticalAttack>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::string probabilityName;
};

/// Marks a hit on an enemy that is low on health as critical. The points stay as they are.
class EnemyLowHpCriticalDamage : public ScriptableWeaponCharacteristic {
 public:
  static constexpr char ThresholdKey[] = "EnemyLowHPCritical";

  static void Describe(Type<EnemyLowHpCriticalDamage>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  /// Named by the asset, though the threshold always comes from ThresholdKey.
  std::string conditionValueName;
};

/// By chance, a hit breaks more of the enemy's tenacity and its armour.
class TenacityDamageCharacteristic : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<TenacityDamageCharacteristic>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::string probabilityName;
  std::string valueName;
};

/// By chance, a hit takes the attack type that the asset names; holding it also spares the holder hits of another
/// type.
class ControlStateCharacteristic : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<ControlStateCharacteristic>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  GenericAttackType IgnoreDamageType() const override { return ignoreDamageType; }

 private:
  std::string probabilityName;
  GenericAttackType type = GenericAttackType::None;
  GenericAttackType ignoreDamageType = GenericAttackType::None;
};

/// A hit on an enemy whose tenacity is whole breaks more of it. The enemy works it out when the hit arrives.
class TenacityDestroyer : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<TenacityDestroyer>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void CalculateDamage(Object& target, DamageArgs& args) const;

 private:
  std::string scaleValueName;
  float tenacityScale = 0;
};

/// By chance, a hit makes its enemy bleed; a hit on an enemy that bleeds is critical.
class DotDebuffCharacteristic : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<DotDebuffCharacteristic>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  /// Gives a bleeding its length and points from the holder's sums.
  void InitBuff(IBuff& buff) const;

 protected:
  /// Whether the target took the debuff.
  bool AddDebuff(const Ref<SceneObject>& target) const;

  Ref<SceneObject> debuffTemplate;
  std::string probabilityName;
  std::string durationPropertyName;
  std::string damagePropertyName;
};

/// A hit on a bleeding enemy is critical, and by chance starts a bleeding that already counts for that hit.
class BleedingCriticalDamage : public DotDebuffCharacteristic {
 public:
  static constexpr char BleedingBuffName[] = "BleedingDebuff";

  static void Describe(Type<BleedingCriticalDamage>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void ModifyDamage(Object& target, DamageArgs& args) const;
};

}  // namespace combat
