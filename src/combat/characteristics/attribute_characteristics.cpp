/*
 * Turns characteristics into attribute modifiers that join the holder's attribute container and
 * leave it again. Apply records what happened, such as a hurt, a kill or a new speed, and Modify
 * works out the bonus from that record when the sums are built. A changed record therefore has to
 * be followed by a refresh of the container. Release must take the modifier out, and the ones that
 * show an effect destroy it there too.
 */
#include "combat/characteristics/attribute_characteristics.h"

#include "data/config/attribute_type.h"
#include "data/models/gear/weapon_item_model.h"
#include "engine/scene/templates.h"
#include "player/attributes/game_attribute_container.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_player.h"

namespace combat {

namespace Key = data::AttributeType;

namespace {

// Join and Leave do nothing for a holder without this component, so such a holder simply gets no
// bonus.
Ref<player::GameAttributeContainer> SumsOf(SceneObject& owner) {
  return owner.GetComponent<player::GameAttributeContainer>();
}

void Join(SceneObject& owner, data::IAttributeModifier& modifier) {
  const auto sums = SumsOf(owner);
  if (!sums) return;
  sums->AddModifier(Ref<data::IAttributeModifier>(&modifier));
  // The sums are refreshed after the list of modifiers changes, here and in Leave; in the other
  // order they would be built from the old list.
  sums->RefreshData();
}

void Leave(SceneObject& owner, data::IAttributeModifier& modifier) {
  const auto sums = SumsOf(owner);
  if (!sums) return;
  sums->RemoveModifier(Ref<data::IAttributeModifier>(&modifier));
  sums->RefreshData();
}

}  // namespace

REGISTER_TYPE(AttributeModifyCharacteristic, ScriptableWeaponCharacteristic);
REGISTER_TYPE(ConditionedWeaponAttributeModifier, ScriptableWeaponCharacteristic);
REGISTER_TYPE(BuildUpCharacteristic, EffectCharacteristic);
REGISTER_TYPE(HurtDamageUp, BuildUpCharacteristic);
REGISTER_TYPE(KillEnemyDamageUp, BuildUpCharacteristic);
REGISTER_TYPE(MoveSpeedDamageUp, BuildUpCharacteristic);

void AttributeModifyCharacteristic::Describe(Type<AttributeModifyCharacteristic>& type) {
  type.Fields<&AttributeModifyCharacteristic::sourceAttributeName,
              &AttributeModifyCharacteristic::targetAttributName>();
}

bool AttributeModifyCharacteristic::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  Join(owner, *this);
  return true;
}

void AttributeModifyCharacteristic::Release(SceneObject& owner) {
  Leave(owner, *this);
  ScriptableWeaponCharacteristic::Release(owner);
}

void AttributeModifyCharacteristic::Modify(data::IModifierController& sourceModel) {
  // The source is read and left unchanged: with 10 in the source and 50 in the target, the target
  // becomes 60.
  sourceModel.AddAttributeValue(targetAttributName, sourceModel.GetAttributeValue(sourceAttributeName));
}

void ConditionedWeaponAttributeModifier::Describe(Type<ConditionedWeaponAttributeModifier>& type) {
  using T = ConditionedWeaponAttributeModifier;
  type.Fields<&T::condition, &T::function, &T::conditionPropertyName, &T::modifyTargetName, &T::modifyValue,
              &T::calculateFunction, &T::baseValue, &T::fxTemplate, &T::fxOffset>();
}

void ConditionedWeaponAttributeModifier::Initialize(SceneObject& owner, const std::string& buffIconName) {
  ScriptableWeaponCharacteristic::Initialize(owner, buffIconName);
  // The condition is checked at once, so a holder whose health already meets it gets the bonus
  // without waiting for an event. Apply ignores its target and damage, which is why both may be
  // null.
  Apply(owner, nullptr, nullptr);
}

bool ConditionedWeaponAttributeModifier::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  const auto hero = HolderOf(owner);
  const float x = !hero                                       ? 0
                  : condition == ConditionValue::HpPercentage ? hero->HPFillAmount()
                  : condition == ConditionValue::Hp           ? hero->HP()
                                                              : 0;
  // The threshold is an attribute of the holder and is read anew on each call, so it follows
  // changes to that attribute.
  const float threshold = HolderAttribute(owner, conditionPropertyName);
  bool met = false;
  switch (function) {
    case Function::Greater:
      met = x > threshold;
      break;
    case Function::GreaterEqual:
      met = x >= threshold;
      break;
    case Function::Less:
      met = x < threshold;
      break;
    case Function::LessEqual:
      met = x <= threshold;
      break;
    case Function::Equal:
      // This compares floats exactly, so it suits values that are reached without rounding.
      met = x == threshold;
      break;
    // A function outside the known ones can never hold, so a bonus still in place is withdrawn.
    default:
      if (!applied) return true;
      Withdraw(owner);
      return false;
  }
  // Only a change of state goes further, which keeps the modifier from joining twice. With Less
  // and a threshold of 0.3, health falling to 0.2 joins it, 0.1 changes nothing, and 0.4 withdraws
  // it and returns false. The result is also true while the condition has not been met yet.
  if (met == applied) return true;
  if (!met) {
    Withdraw(owner);
    return false;
  }
  applied = true;
  Join(owner, *this);
  SetEnableFxInstance(true, Ref(&owner));
  return true;
}

void ConditionedWeaponAttributeModifier::Withdraw(SceneObject& owner) {
  Leave(owner, *this);
  SetEnableFxInstance(false, Ref(&owner));
  applied = false;
}

void ConditionedWeaponAttributeModifier::Release(SceneObject& owner) {
  // The modifier is in the container only while this flag is set, so it leaves only then. The
  // effect needs no stopping, as it is destroyed just below.
  if (applied) {
    Leave(owner, *this);
    applied = false;
  }
  if (fxInstance) Destroy(*fxInstance);
  fxInstance = nullptr;
  ScriptableWeaponCharacteristic::Release(owner);
}

void ConditionedWeaponAttributeModifier::Modify(data::IModifierController& sourceModel) {
  float value = sourceModel.GetAttributeValue(modifyValue);
  // The base value counts only when multiplying: an attribute of 0.2 with a base of 50 adds 10,
  // while Add uses the attribute's value as it is.
  if (calculateFunction == CalculateFunction::Multiply) value *= baseValue;
  sourceModel.AddAttributeValue(modifyTargetName, value);
}

void ConditionedWeaponAttributeModifier::SetEnableFxInstance(bool flag, const Ref<SceneObject>& parent) {
  // Switching off never creates an instance; the first switch on does, and later ones reuse it.
  if (!fxTemplate || (!flag && !fxInstance)) return;
  if (!fxInstance) {
    fxInstance = Instantiate(fxTemplate, parent);
    fxInstance->SetLocalPosition(fxOffset);
    fxInstance->SetLocalRotation(kNoRotation);
  }
  if (flag) {
    presentation::ParticlePlayer::PlayFx(fxInstance);
  } else {
    presentation::ParticlePlayer::StopFx(fxInstance);
  }
}

void BuildUpCharacteristic::Describe(Type<BuildUpCharacteristic>&) {}

void BuildUpCharacteristic::Initialize(SceneObject& owner, const std::string& buffIconName) {
  // The holder is stored before the modifier joins, because derived Modify methods and
  // WeaponDamagePoint read it.
  holder = owner;
  // The effect is made ahead of time and stays inactive until it is first played.
  HeldEffect(owner);
  Join(owner, *this);
  EffectCharacteristic::Initialize(owner, buffIconName);
}

// Each of them takes its bonus and its effect with it, also when the weapon changes.
void BuildUpCharacteristic::Release(SceneObject& owner) {
  // The base class destroys the effect as well; by then the reference is null, so its second call
  // does nothing.
  DestroyEffect();
  Leave(owner, *this);
  EffectCharacteristic::Release(owner);
}

void BuildUpCharacteristic::Refresh() const {
  if (const auto sums = holder ? SumsOf(*holder) : nullptr) sums->RefreshData();
}

// Points come from the weapon's model rather than from the holder's sums, so a bonus built on them
// does not feed on itself.
float BuildUpCharacteristic::WeaponDamagePoint() const {
  const auto hero = holder ? HolderOf(*holder) : nullptr;
  const auto weapon = hero ? hero->CurrentWeaponModel() : nullptr;
  return weapon ? weapon->GetAttributeValue(Key::DamagePoint) : 0;
}

void HurtDamageUp::Describe(Type<HurtDamageUp>& type) {
  type.Fields<&HurtDamageUp::sourceAttributeName, &HurtDamageUp::targetAttributName>();
}

bool HurtDamageUp::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  ++hurtCount;
  // The count must be raised before the refresh, or the sums would lag one hurt behind.
  Refresh();
  if (!EffectPlaying()) PlayEffect(owner);
  return true;
}

void HurtDamageUp::ClearState(SceneObject&, std::string_view tag) {
  // Tags meant for other characteristics pass by without touching the count.
  if (tag != ClearTag) return;
  hurtCount = 0;
  StopEffect();
  Refresh();
}

void HurtDamageUp::Modify(data::IModifierController& sourceModel) {
  // The bonus grows in a straight line without a cap: 5 a hurt makes 15 after three, and 0 once
  // the count is cleared.
  sourceModel.AddAttributeValue(targetAttributName,
                                sourceModel.GetAttributeValue(sourceAttributeName) * static_cast<float>(hurtCount));
}

void KillEnemyDamageUp::Describe(Type<KillEnemyDamageUp>& type) { type.Fields<&KillEnemyDamageUp::AttackScaleName>(); }

bool KillEnemyDamageUp::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  ++killEnemyNumber;
  if (!EffectPlaying()) PlayEffect(owner);
  Refresh();
  return true;
}

void KillEnemyDamageUp::ClearState(SceneObject&, std::string_view tag) {
  if (tag != ClearTag) return;
  killEnemyNumber = 0;
  StopEffect();
  Refresh();
}

void KillEnemyDamageUp::Modify(data::IModifierController& sourceModel) {
  // At 0.2 a kill, three kills give 0.6 and a weapon of 40 points adds 24. Seven kills would give
  // 1.4, which is held at 1, so 40 is added.
  const float scale =
      std::min(sourceModel.GetAttributeValue(AttackScaleName) * static_cast<float>(killEnemyNumber), MaxScale);
  sourceModel.AddAttributeValue(Key::DamagePoint, scale * WeaponDamagePoint());
}

void MoveSpeedDamageUp::Describe(Type<MoveSpeedDamageUp>& type) {
  type.Fields<&MoveSpeedDamageUp::originalMoveSpeed, &MoveSpeedDamageUp::AttackScaleName>();
}

bool MoveSpeedDamageUp::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  const auto hero = HolderOf(owner);
  const float speed = hero ? hero->attributeConfig.currentSpeed : 0;
  // An unchanged speed returns false and saves a refresh.
  if (currentSpeed == speed) return false;
  currentSpeed = speed;
  Refresh();
  return true;
}

void MoveSpeedDamageUp::Modify(data::IModifierController& sourceModel) {
  const auto hero = holder ? HolderOf(*holder) : nullptr;
  if (!hero || !hero->CurrentWeaponModel()) return;
  // Any part of a unit above the base counts as a whole step: with a base of 5, a speed of 6.2
  // makes 2 steps and 5 makes none.
  const int steps = static_cast<int>(std::ceil(currentSpeed - originalMoveSpeed));
  // The effect follows the bonus from here, starting with the first step and stopping when none is
  // left. The checks keep it from restarting at each refresh.
  if (steps <= 0) {
    if (EffectPlaying()) StopEffect();
  } else if (!EffectPlaying()) {
    PlayEffect(*holder);
  }
  const float scale = std::min(sourceModel.GetAttributeValue(AttackScaleName) * static_cast<float>(steps), MaxScale);
  // Below the base speed the steps are negative, and the lower bound keeps slowness from taking
  // damage away.
  sourceModel.AddAttributeValue(Key::DamagePoint, std::max(scale, 0.0f) * WeaponDamagePoint());
}

}  // namespace combat
