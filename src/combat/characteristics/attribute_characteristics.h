#pragma once

#include <string>

#include "combat/characteristics/characteristic_support.h"
#include "data/models/attributes/attribute_modifier.h"

namespace combat {

/// Adds one of the holder's attributes to another, for as long as it is held.
class AttributeModifyCharacteristic : public ScriptableWeaponCharacteristic, public data::IAttributeModifier {
 public:
  static void Describe(Type<AttributeModifyCharacteristic>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void Release(SceneObject& owner) override;
  void Modify(data::IModifierController& sourceModel) override;

 private:
  std::string sourceAttributeName;
  std::string targetAttributName;
};

/// Adds to an attribute while the holder's health compares with a threshold as the asset says, and shows an effect
/// meanwhile.
class ConditionedWeaponAttributeModifier : public ScriptableWeaponCharacteristic, public data::IAttributeModifier {
 public:
  enum class ConditionValue { Hp = 0, HpPercentage = 1 };
  enum class Function { Greater = 0, GreaterEqual = 1, Less = 2, LessEqual = 3, Equal = 4 };
  enum class CalculateFunction { Add = 0, Multiply = 1 };

  static void Describe(Type<ConditionedWeaponAttributeModifier>& type);

  void Initialize(SceneObject& owner, const std::string& buffIconName) override;
  /// False once the bonus has gone.
  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void Release(SceneObject& owner) override;
  void Modify(data::IModifierController& sourceModel) override;
  void SetEnableFxInstance(bool flag, const Ref<SceneObject>& parent);

 private:
  void Withdraw(SceneObject& owner);

  ConditionValue condition = ConditionValue::HpPercentage;
  Function function = Function::Less;
  std::string conditionPropertyName;
  std::string modifyTargetName;
  std::string modifyValue;
  CalculateFunction calculateFunction = CalculateFunction::Add;
  float baseValue = 1;
  Ref<SceneObject> fxTemplate;
  Vec3 fxOffset{};
  bool applied = false;
  Ref<SceneObject> fxInstance;
};

/// The base of the bonuses that grow with what happens to the holder, and start again when their tag is cleared. It
/// joins the holder's attribute modifiers while it is held.
class BuildUpCharacteristic : public EffectCharacteristic, public data::IAttributeModifier {
 public:
  static void Describe(Type<BuildUpCharacteristic>& type);

  void Initialize(SceneObject& owner, const std::string& buffIconName) override;
  void Release(SceneObject& owner) override;

 protected:
  void Refresh() const;
  /// The weapon's own damage points, or nothing without a weapon in hand.
  float WeaponDamagePoint() const;

  Ref<SceneObject> holder;
};

/// Every hurt raises an attribute, until the room is cleared or the holder dies.
class HurtDamageUp : public BuildUpCharacteristic {
 public:
  static constexpr char ClearTag[] = "HurtDamageUp";

  static void Describe(Type<HurtDamageUp>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void ClearState(SceneObject& owner, std::string_view tag) override;
  void Modify(data::IModifierController& sourceModel) override;
  int HurtCount() const { return hurtCount; }

 private:
  std::string sourceAttributeName;
  std::string targetAttributName;
  int hurtCount = 0;
};

/// Every kill raises the damage by a share of the weapon's own, up to as much again, until the weapon changes or the
/// holder dies.
class KillEnemyDamageUp : public BuildUpCharacteristic {
 public:
  static constexpr char ClearTag[] = "KillEnemyDamageUp";
  static constexpr float MaxScale = 1.0f;

  static void Describe(Type<KillEnemyDamageUp>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void ClearState(SceneObject& owner, std::string_view tag) override;
  void Modify(data::IModifierController& sourceModel) override;

 private:
  std::string AttackScaleName;
  int killEnemyNumber = 0;
};

/// The faster the holder runs beyond a base speed, the harder it strikes, up to twice the weapon's own damage more.
class MoveSpeedDamageUp : public BuildUpCharacteristic {
 public:
  static constexpr float MaxScale = 2.0f;

  static void Describe(Type<MoveSpeedDamageUp>& type);

  bool Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) override;
  void Modify(data::IModifierController& sourceModel) override;

 private:
  float originalMoveSpeed = 5;
  std::string AttackScaleName;
  float currentSpeed = 0;
};

}  // namespace combat
