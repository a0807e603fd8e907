#pragma once

#include <memory>
#include <string>

#include "engine/core/flags.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace combat {

enum class GenericAttackType {
  None,
  AllArea,
  Dizzy,
  SpecialSkill,
  Frozen,
  Bullet,
  DizzyWithDamage,
  Fear,
  NormalDizzy,
  Poison,
  Spikeweed,
  ThornsDamage,
  Fire,
  Boom,
  Curse,
  Electric,
  AllAreaAndIgnoreTenacity,
};

/// Whether the attack takes control away from its victim, which a shield does not prevent.
constexpr bool IsControlAttack(GenericAttackType type) {
  using enum GenericAttackType;
  return type == Dizzy || type == Frozen || type == DizzyWithDamage || type == Fear;
}

enum class AdditionalEffect {
  None = 0,
  KnockBack = 1 << 0,
  TimeScale = 1 << 1,
  DeadShakeEffect = 1 << 2,
  DeadTimeScale = 1 << 3,
  Critical = 1 << 4,
  Explosion = 1 << 5,
  InvisibleAttack = 1 << 6,
  AllArea = 1 << 7,
  IgnoreTenacity = 1 << 8,
  IgnoreInvincible = 1 << 9,
  IgnoreWall = 1 << 10,
  KnockDown = 1 << 11,
  ArmorBreak = 1 << 12,
};
FLAG_OPERATORS(AdditionalEffect);

/// Which of the player's means dealt a hit.
enum class AttackTypeFlag { None, SpecialSkill, Skill, Weapon, DoubleHandWeapon, Firearm };

enum class DamageFeedback {
  Success,
  /// Refused: the hit does not count.
  Fail,
  /// Landed on the player's shield.
  DefenseAttack,
  /// Landed on an enemy's tenacity shield.
  TenacityDefense,
  /// Landed, and the target shows an effect of its own.
  IgnoreAttackFx,
};

struct DamageArgs;
/// One delivery. It is shared because an enemy keeps the hit that killed it, and the attacker may tag it afterwards.
using SharedDamage = std::shared_ptr<DamageArgs>;

/// A hit. An attacker keeps one by value and delivers a Clone to each target, since receivers change what they get.
struct DamageArgs {
  /// The enemy runs `EffectFunction` while it works out the hit.
  static constexpr char LazyModifyTag[] = "LazyModifyDamage";
  /// The victim's drop controller runs it.
  static constexpr char ExtraDropTag[] = "ExtraDrop";

  static void Describe(Type<DamageArgs>& type);

  SharedDamage Clone() const { return std::make_shared<DamageArgs>(*this); }
  bool Has(AdditionalEffect effect) const { return HasFlag(additionalEffect, effect); }

  float damagePoint = 0;
  float tenacityDamage = 0;
  Ref<SceneObject> sender;
  GenericAttackType attackType = GenericAttackType::None;
  AdditionalEffect additionalEffect = AdditionalEffect::None;
  AttackTypeFlag attackTypeFlag = AttackTypeFlag::None;
  float knockDistance = 0;
  DamageFeedback feedBack = DamageFeedback::Success;
  Vec3 contactPosition{};
  /// Added after critical scaling.
  float extraDamagePoint = 0;
  Ref<SceneObject> target;
  /// Names who is to run `EffectFunction`.
  std::string effectTag;
  Callback<void(Object& receiver, DamageArgs&)> EffectFunction;
};

/// Whatever takes hits.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual DamageFeedback Damage(const SharedDamage& args) = 0;
};

/// Whatever can lose hit points without flinching.
class ICreature {
 public:
  virtual ~ICreature() = default;
  virtual DamageFeedback DecreaseHP(float damagePoint, GenericAttackType type) = 0;
};

enum class HurtCounterType { Dizzy, Damage };

/// An attacker whose hit an enemy's shield can throw back.
class IHurtCounterTarget {
 public:
  virtual ~IHurtCounterTarget() = default;
  virtual void RecieveCounter(HurtCounterType type, const SharedDamage& args, float delayTime) = 0;
};

/// Who takes the hits on this collider: the object of its body, or else its own. Null when that takes none.
Ref<IDamageable> ReceiverOf(const Collider& collider);

}  // namespace combat
