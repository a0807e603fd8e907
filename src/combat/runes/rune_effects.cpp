/*
 * Rune effects work in two ways here. Some answer a moment through TakeRuneEffect, by chance and
 * no sooner than a set wait after the last time; others join the hero's attribute sums and add
 * their share when Modify is called. Those that join set their strength and state first, because
 * joining refreshes the sums at once. A later change to what Modify adds needs a refresh of its
 * own. The besom's buff carries parts that are handed their rune as soon as the buff is on the
 * player.
 */
#include "combat/runes/rune_effects.h"

#include "combat/attacks/attack_box.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/buff_controller.h"
#include "combat/damage/area.h"
#include "combat/damage/spawned.h"
#include "player/attributes/base_attribute.h"
#include "player/attributes/game_attribute_container.h"
#include "player/player_controller.h"
#include "presentation/audio/game_audio_manager.h"

namespace combat {
namespace {

/// The hero's sums, which the runes that change attributes join. Null outside a run.
Ref<player::GameAttributeContainer> HeroAttributes() {
  const auto hero = player::PlayerController::Existing();
  return hero ? hero->attributeContainer : nullptr;
}

// Without a hero the modifier joins nothing, though the rune keeps its strength.
void JoinHeroAttributes(data::IAttributeModifier& modifier) {
  const auto attributes = HeroAttributes();
  if (!attributes) return;
  attributes->AddModifier(Ref<data::IAttributeModifier>(&modifier));
  attributes->RefreshData();
}

void RefreshHeroAttributes() {
  if (const auto attributes = HeroAttributes()) attributes->RefreshData();
}

// With a wait of 10 and a last time of 50, it is ready from 60 on, 60 included. A last time of
// kNeverEnabled gives an infinite difference, which passes any finite wait.
bool ReadyAgain(float lastTime, float waitTime) { return Time::Game() - lastTime >= waitTime; }

}  // namespace

REGISTER_TYPE(FireBraceletRune, BaseRuneEffect);
REGISTER_TYPE(HourglassRune, BaseRuneEffect);
REGISTER_TYPE(CthlhuCurseRune, BaseRuneEffect);
REGISTER_TYPE(MagicPageRune, BaseRuneEffect);
REGISTER_TYPE(BesomRune, BaseRuneEffect);
REGISTER_TYPE(IronpantRune, BaseRuneEffect);
REGISTER_TYPE(SummonLavaFogRune, BaseRuneEffect);
REGISTER_TYPE(BesonRuneBullet, Component);

void FireBraceletRune::Describe(Type<FireBraceletRune>& type) {
  using T = FireBraceletRune;
  type.Fields<&T::explosionFx, &T::hitFx, &T::damage, &T::targetTag, &T::targetLayer, &T::damageRadius, &T::hitFxOffset,
              &T::minEnableTime, &T::explosionAudio>();
}

void FireBraceletRune::TakeRuneEffect(const DamageArgs& hit) {
  // The strength is the chance: at 0.3 a roll of 0.29 passes and 0.3 does not. A failed roll
  // leaves the wait untouched.
  if (Random::Value() >= Value()) return;
  if (!ReadyAgain(lastEnableTime, minEnableTime)) return;
  // Set before any damage goes out, so with a wait above zero a call that comes back from the loop
  // below finds the rune not ready. The wait is spent even when nobody stands in the radius.
  lastEnableTime = Time::Game();

  // A copy, so that the asset's own message keeps its authored values from one hit to the next.
  DamageArgs burst = damage;
  burst.damagePoint = hit.damagePoint;
  burst.sender = hit.sender;
  SpawnFx(explosionFx, hit.contactPosition);
  if (!explosionAudio.empty()) presentation::PlaySound(explosionAudio);
  // Each target gets a copy of its own, since an enemy writes what it actually lost into the message.
  for (const Ref<Collider>& target : TargetsAround(hit.contactPosition, damageRadius, targetLayer, targetTag)) {
    const Ref<IDamageable> receiver = ReceiverOf(*target);
    if (!receiver) continue;
    receiver->Damage(burst.Clone());
    SpawnFx(hitFx, target->Self().Position() + hitFxOffset);
  }
}

void HourglassRune::Describe(Type<HourglassRune>&) {}

void HourglassRune::Apply(float value) {
  BaseRuneEffect::Apply(value);
  // Cleared before joining, so the first refresh adds the strength times 0, which is nothing.
  takeSkillCount = 0;
  JoinHeroAttributes(*this);
}

void HourglassRune::TakeRuneEffect(Object&) {
  // Set to 1, not counted up: a strength of 0.2 adds 0.2 after one series and still 0.2 after
  // three.
  takeSkillCount = 1;
  RefreshHeroAttributes();
}

void HourglassRune::ClearData() {
  takeSkillCount = 0;
  RefreshHeroAttributes();
}

void HourglassRune::Modify(data::IModifierController& attributes) {
  attributes.AddAttributeValue("DamagePoint", Value() * static_cast<float>(takeSkillCount));
}

void CthlhuCurseRune::AttributeConfig::Describe(Type<AttributeConfig>& type) {
  type.Fields<&AttributeConfig::attributeName, &AttributeConfig::value>();
}

void CthlhuCurseRune::Describe(Type<CthlhuCurseRune>& type) {
  type.Fields<&CthlhuCurseRune::minEnableTime, &CthlhuCurseRune::configs, &CthlhuCurseRune::debuff>();
}

// With a wait of 10 and a curse at 100, it answers 0 until 110, then the full strength again.
float CthlhuCurseRune::Value() const { return ReadyAgain(lastEnabledTime, minEnableTime) ? currentValue : 0; }

void CthlhuCurseRune::Apply(float value) {
  BaseRuneEffect::Apply(value);
  JoinHeroAttributes(*this);
}

// The wait starts only when a curse falls; a failed chance or an empty list leaves it as it was.
Ref<SceneObject> CthlhuCurseRune::PickDebuffTemplate() {
  if (!player::BaseAttribute::TestPropability(Value()) || debuff.empty()) return nullptr;
  lastEnabledTime = Time::Game();
  return debuff.at(static_cast<size_t>(Random::Range(0, static_cast<int>(debuff.size()))));
}

// These bonuses are added in full whatever the strength, which counts only as the chance of a
// curse, and they stay while the wait runs.
void CthlhuCurseRune::Modify(data::IModifierController& attributes) {
  for (const AttributeConfig& config : configs) attributes.AddAttributeValue(config.attributeName, config.value);
}

void MagicPageRune::Describe(Type<MagicPageRune>& type) { type.Fields<&MagicPageRune::attributeNames>(); }

void MagicPageRune::Apply(float value) {
  BaseRuneEffect::Apply(value);
  // Drawn before joining, since the refresh reads the name in Modify. Each call draws anew, and an
  // empty list leaves no name, so Modify adds nothing.
  currentAttribute =
      attributeNames.empty()
          ? ""
          : attributeNames.at(static_cast<size_t>(Random::Range(0, static_cast<int>(attributeNames.size()))));
  JoinHeroAttributes(*this);
}

void MagicPageRune::Modify(data::IModifierController& attributes) {
  if (!currentAttribute.empty()) attributes.AddAttributeValue(currentAttribute, Value());
}

void BesomRune::Describe(Type<BesomRune>& type) { type.Fields<&BesomRune::buff, &BesomRune::minEnableTime>(); }

void BesomRune::TakeRuneEffect(Object& owner) {
  if (!ReadyAgain(lastEnableTime, minEnableTime)) return;
  if (Random::Value() >= Value()) return;
  // Only a roll that passes starts the wait, so after a miss the next side step may try again.
  lastEnableTime = Time::Game();
  const auto* hero = dynamic_cast<SceneObject*>(&owner);
  const Ref<IBuff> added = hero ? ApplyBuff(*hero, buff) : nullptr;
  // Null when no buff was added or when it is not a component; there are then no parts to start.
  const auto object = added.As<Component>();
  if (!object) return;
  for (const auto& part : object->GetComponentsInChildren<BesonRuneBullet>()) part->Init(*this);
}

void SummonLavaFogRune::Describe(Type<SummonLavaFogRune>& type) { type.Fields<&SummonLavaFogRune::lavaFogName>(); }

void BesonRuneBullet::Describe(Type<BesonRuneBullet>& type) {
  type.Fields<&BesonRuneBullet::lifeTime, &BesonRuneBullet::damage, &BesonRuneBullet::attackBox>();
}

void BesonRuneBullet::Init(BesomRune& owner) {
  rune = Ref(&owner);
  // A second call on the same part ends the first count, so its life starts over in full instead
  // of two routines running side by side.
  life.Stop();
  life = StartRoutine(Live());
  if (attackBox) attackBox->damage = damage;
}

// It outlives its time only while its rune is held; the buff that carries it ends it in any case.
Routine BesonRuneBullet::Live() {
  co_await Seconds(lifeTime);
  if (!rune) Destroy(Self());
  life = {};
}

}  // namespace combat
