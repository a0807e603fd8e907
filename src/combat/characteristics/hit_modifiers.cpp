/*
 * Changes a hit's damage message, or puts a damaging debuff on the enemy it strikes. Some
 * characteristics write to the message at once in Apply. Others store a function in it, to be run
 * with the struck object when that is known. Both ways work on the one shared message, so several
 * characteristics can add to the same hit.
 */
#include "combat/characteristics/hit_modifiers.h"

#include "combat/buffs/buff_controller.h"
#include "combat/buffs/debuffs.h"
#include "combat/damage/targets.h"
#include "data/config/attribute_type.h"
#include "enemies/body/pluggable_enemy.h"
#include "player/player_controller.h"

namespace combat {

namespace Key = data::AttributeType;

namespace {

/// Lets the struck enemy finish the hit when it arrives; a hit holds one such function.
template <class T>
void Defer(const SharedDamage& damage, T* characteristic, void (T::*function)(Object&, DamageArgs&) const) {
  // The tag marks the message as having a function to run, so both are set together. A later Defer
  // on the same message replaces the earlier function.
  damage->effectTag = DamageArgs::LazyModifyTag;
  damage->EffectFunction = {characteristic, function};
}

// Deferred functions and buff setup are given no holder, so they read from the existing hero
// instead; without one the value is 0.
float HeroAttribute(std::string_view key) {
  const auto hero = player::PlayerController::Existing();
  return hero ? hero->Attribute(key) : 0;
}

}  // namespace

REGISTER_TYPE(ComboCCriticalAttack, ScriptableWeaponCharacteristic);
REGISTER_TYPE(EnemyLowHpCriticalDamage, ScriptableWeaponCharacteristic);
REGISTER_TYPE(TenacityDamageCharacteristic, ScriptableWeaponCharacteristic);
REGISTER_TYPE(ControlStateCharacteristic, ScriptableWeaponCharacteristic);
REGISTER_TYPE(TenacityDestroyer, ScriptableWeaponCharacteristic);
REGISTER_TYPE(DotDebuffCharacteristic, ScriptableWeaponCharacteristic);
REGISTER_TYPE(BleedingCriticalDamage, DotDebuffCharacteristic);

void ComboCCriticalAttack::Describe(Type<ComboCCriticalAttack>& type) {
  type.Fields<&ComboCCriticalAttack::probabilityName>();
}

// The attack's own damage factor gives way to the holder's whole damage.
bool ComboCCriticalAttack::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage& damage) {
  // A message that is already critical is left alone, so the scale is not applied on top of
  // another critical.
  if (!damage || !HolderChance(owner, probabilityName) || damage->Has(AdditionalEffect::Critical)) return false;
  // The points are replaced, not multiplied: with 40 damage and a scale of 1.5 the hit becomes 60,
  // whatever it carried before.
  damage->damagePoint = HolderAttribute(owner, Key::DamagePoint) * HolderAttribute(owner, Key::CriticalDamageScale);
  damage->tenacityDamage = HolderAttribute(owner, Key::TenacityBrokenValue);
  damage->additionalEffect |= AdditionalEffect::Critical;
  return true;
}

void EnemyLowHpCriticalDamage::Describe(Type<EnemyLowHpCriticalDamage>& type) {
  type.Fields<&EnemyLowHpCriticalDamage::conditionValueName>();
}

bool EnemyLowHpCriticalDamage::Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) {
  constexpr float kUnset = 0.001f;
  const float threshold = HolderAttribute(owner, ThresholdKey);
  // An attribute that nobody raised reads 0, and a threshold this close to it means the holder has
  // no such bonus.
  if (!damage || std::abs(threshold) < kUnset || !target) return false;
  const Ref<IEnemy> enemy = target->GetComponent<IEnemy>();
  // The comparison is strict: at a threshold of 0.3 an enemy at exactly 0.3 does not qualify,
  // while one at 0.29 does.
  if (!enemy || enemy->HpAmount() >= threshold) return false;
  damage->additionalEffect |= AdditionalEffect::Critical;
  return true;
}

void TenacityDamageCharacteristic::Describe(Type<TenacityDamageCharacteristic>& type) {
  type.Fields<&TenacityDamageCharacteristic::probabilityName, &TenacityDamageCharacteristic::valueName>();
}

bool TenacityDamageCharacteristic::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage& damage) {
  if (!damage || !HolderChance(owner, probabilityName)) return false;
  // This adds to the tenacity damage already in the message, so it stacks with other sources.
  damage->tenacityDamage += HolderAttribute(owner, valueName);
  damage->additionalEffect |= AdditionalEffect::ArmorBreak;
  return true;
}

void ControlStateCharacteristic::Describe(Type<ControlStateCharacteristic>& type) {
  using T = ControlStateCharacteristic;
  type.Fields<&T::probabilityName, &T::type, &T::ignoreDamageType>();
}

bool ControlStateCharacteristic::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage& damage) {
  if (!damage || !HolderChance(owner, probabilityName)) return false;
  // The type is overwritten, so of several such characteristics on one hit the last to succeed
  // decides.
  damage->attackType = type;
  return true;
}

void TenacityDestroyer::Describe(Type<TenacityDestroyer>& type) { type.Fields<&TenacityDestroyer::scaleValueName>(); }

bool TenacityDestroyer::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage& damage) {
  if (!damage) return false;
  // The scale is stored now because the deferred function gets only the target and the message,
  // not the holder.
  tenacityScale = HolderAttribute(owner, scaleValueName);
  Defer(damage, this, &TenacityDestroyer::CalculateDamage);
  return true;
}

void TenacityDestroyer::CalculateDamage(Object& target, DamageArgs& args) const {
  const auto* enemy = dynamic_cast<enemies::PluggableEnemy*>(&target);
  // Only an enemy whose tenacity is still full takes more: 20 with a scale of 0.5 becomes 30.
  // Other targets leave the message unchanged.
  if (enemy && enemy->IsTenacityFull()) args.tenacityDamage += args.tenacityDamage * tenacityScale;
}

void DotDebuffCharacteristic::Describe(Type<DotDebuffCharacteristic>& type) {
  using T = DotDebuffCharacteristic;
  type.Fields<&T::debuffTemplate, &T::probabilityName, &T::durationPropertyName, &T::damagePropertyName>();
}

bool DotDebuffCharacteristic::Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage&) {
  // The chance is drawn first, and a target that cannot hold buffs still makes the result false.
  return HolderChance(owner, probabilityName) && AddDebuff(target);
}

bool DotDebuffCharacteristic::AddDebuff(const Ref<SceneObject>& target) const {
  const Ref<BuffController> buffs = target ? target->GetComponent<BuffController>() : nullptr;
  if (!buffs) return false;
  // The template is shared, so duration and points are set on the buff handed to the callback and
  // not on the template.
  buffs->AddBuff(debuffTemplate, [this](IBuff& buff) { InitBuff(buff); });
  return true;
}

void DotDebuffCharacteristic::InitBuff(IBuff& buff) const {
  // The poison, curse and fire kinds derive from this class and are set up as well; any other buff
  // keeps its own values.
  auto* bleeding = dynamic_cast<BleedingDebuff*>(&buff);
  if (!bleeding) return;
  bleeding->SetDuration(HeroAttribute(durationPropertyName));
  bleeding->damagePoint = HeroAttribute(damagePropertyName);
}

void BleedingCriticalDamage::Describe(Type<BleedingCriticalDamage>&) {}

bool BleedingCriticalDamage::Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) {
  // The critical check is deferred whether or not the debuff's chance succeeds, so a hit can
  // profit from bleeding that an earlier one caused. The result speaks only for the debuff.
  if (damage) Defer(damage, this, &BleedingCriticalDamage::ModifyDamage);
  return DotDebuffCharacteristic::Apply(owner, target, damage);
}

void BleedingCriticalDamage::ModifyDamage(Object& target, DamageArgs& args) const {
  const auto* enemy = dynamic_cast<enemies::PluggableEnemy*>(&target);
  // The name is checked when the function runs, so what counts is whether the target bleeds at
  // that moment.
  if (!enemy || !enemy->Buffs() || !enemy->Buffs()->ContainsBuff(BleedingBuffName)) return;
  args.additionalEffect |= AdditionalEffect::Critical;
  // The points already in the message are scaled here, so 40 at 1.5 becomes 60. As the hero is
  // read at this moment, a scale of 0 would leave no points.
  args.damagePoint *= HeroAttribute(Key::CriticalDamageScale);
}

}  // namespace combat
