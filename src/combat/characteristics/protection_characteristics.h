#pragma once

#include <string>
#include <vector>

#include "combat/characteristics/characteristic_support.h"

namespace combat {

/// Its holder takes nothing from hits and damage over time of one attack type.
class IngoreDamageCharacteristic : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<IngoreDamageCharacteristic>& type);

  GenericAttackType IgnoreDamageType() const override { return damageType; }

 private:
  GenericAttackType damageType = GenericAttackType::None;
};

/// Hits of the listed attack types take no control of the holder.
class IgnoreControlStateCharacteristic : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<IgnoreControlStateCharacteristic>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::vector<GenericAttackType> ignoreDamageTypes;
};

/// An enemy that hurts the holder is hurt back by a share of what the holder lost.
class ThornsAura : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<ThornsAura>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::string damageAttributeName;
};

/// By chance, the holder gets up again at once when it dies.
class DeathRevive : public ScriptableWeaponCharacteristic {
 public:
  static void Describe(Type<DeathRevive>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;

 private:
  std::string probabilityName;
};

}  // namespace combat
