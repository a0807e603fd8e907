#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "combat/damage/damage_args.h"
#include "engine/assets/asset.h"

namespace combat {

class BuffDataModel;

/// The moments at which the player runs its characteristics.
namespace CharacteristicCondition {

inline constexpr char WeaponAttack[] = "WeaponAttack";
inline constexpr char KillEnemy[] = "KillEnemy";
inline constexpr char ComboCDamage[] = "ComboCDamage";
inline constexpr char ModifyDamage[] = "ModifyDamage";
/// Once, when the characteristic is set.
inline constexpr char Always[] = "Always";
inline constexpr char MoveSpeed[] = "MoveSpeed";
inline constexpr char AttackAnimation[] = "AttackAnimation";
/// True spares the player the control state.
inline constexpr char IgnoreControlState[] = "IgnoreControlState";
inline constexpr char HP[] = "HP";
inline constexpr char Hurt[] = "Hurt";
inline constexpr char RecoverHp[] = "RecoverHp";
inline constexpr char ModifyBullet[] = "ModifyBullet";
/// True revives the player.
inline constexpr char Dead[] = "Dead";

}  // namespace CharacteristicCondition

/// A special rule that a weapon, a piece of equipment or a suit carries. `owner` is the player's object. Left as it is,
/// it shows its icon and never acts.
class IWeaponCharacteristic {
 public:
  virtual ~IWeaponCharacteristic() = default;

  /// Shows a lasting icon, when one is named.
  virtual void Initialize(SceneObject& owner, const std::string& buffIconName);
  /// Tells whether it has acted. The target and the hit may be null.
  virtual bool Apply(SceneObject& /*owner*/, const Ref<SceneObject>& /*target*/, const SharedDamage&) { return false; }
  virtual bool IsScriptableObject() const { return false; }
  virtual void Release(SceneObject& owner);
  /// Resets what it has built up, when the tag is its own.
  virtual void ClearState(SceneObject& /*owner*/, std::string_view /*tag*/) {}
  virtual GenericAttackType IgnoreDamageType() const { return GenericAttackType::None; }

  const std::string& ConditionID() const { return conditionID; }
  void SetConditionID(std::string value) { conditionID = std::move(value); }
  const std::shared_ptr<BuffDataModel>& Model() const { return model; }

 private:
  std::string conditionID;
  std::shared_ptr<BuffDataModel> model;
};

/// The base of the characteristics that are assets. Releasing one unloads it, so that it is next found as authored.
class ScriptableWeaponCharacteristic : public Asset, public IWeaponCharacteristic {
 public:
  bool IsScriptableObject() const override { return true; }
  void Release(SceneObject& owner) override;
};

/// Stands for a characteristic that has no asset, because its row's attributes are all there is to it.
class DummyWeaponCharacteristic : public Object, public IWeaponCharacteristic {};

}  // namespace combat
