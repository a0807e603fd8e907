/*
 * Protects the holder by naming an attack type to ignore, by sparing it control, by striking
 * attackers back and by a chance to revive. Two of the Apply methods only give a verdict through
 * their return value and leave acting on it to the caller, while ThornsAura deals its damage
 * itself.
 */
#include "combat/characteristics/protection_characteristics.h"

#include "combat/damage/targets.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_player.h"

namespace combat {

REGISTER_TYPE(IngoreDamageCharacteristic, ScriptableWeaponCharacteristic);
REGISTER_TYPE(IgnoreControlStateCharacteristic, ScriptableWeaponCharacteristic);
REGISTER_TYPE(ThornsAura, ScriptableWeaponCharacteristic);
REGISTER_TYPE(DeathRevive, ScriptableWeaponCharacteristic);

void IngoreDamageCharacteristic::Describe(Type<IngoreDamageCharacteristic>& type) {
  type.Fields<&IngoreDamageCharacteristic::damageType>();
}

void IgnoreControlStateCharacteristic::Describe(Type<IgnoreControlStateCharacteristic>& type) {
  type.Fields<&IgnoreControlStateCharacteristic::ignoreDamageTypes>();
}

bool IgnoreControlStateCharacteristic::Apply(SceneObject&, const Ref<SceneObject>&, const SharedDamage& damage) {
  // A null hit or an empty list gives false.
  return damage && std::ranges::find(ignoreDamageTypes, damage->attackType) != ignoreDamageTypes.end();
}

void ThornsAura::Describe(Type<ThornsAura>& type) { type.Fields<&ThornsAura::damageAttributeName>(); }

// Only enemies are struck back: a trap or a pot that hurts the holder feels nothing.
bool ThornsAura::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage& damage) {
  if (!damage || !damage->sender) return false;
  const Ref<IDamageable> attacker = damage->sender->GetComponent<IDamageable>();
  if (!attacker || !damage->sender->GetComponent<IEnemy>()) return false;
  DamageArgs thorns;
  // A share of the hit's points: 0.3 of a hit of 50 sends back 15.
  thorns.damagePoint = HolderAttribute(owner, damageAttributeName) * damage->damagePoint;
  thorns.attackType = GenericAttackType::ThornsDamage;
  thorns.additionalEffect = AdditionalEffect::AllArea;
  thorns.sender = Ref(&owner);
  // The arguments are a local object, so the attacker is given a clone. A missing hero below costs
  // only the effect, not the counterblow.
  attacker->Damage(thorns.Clone());
  if (const auto hero = HolderOf(owner)) presentation::ParticlePlayer::PlayFx(hero->hurtConfig.ignoreDamageFx);
  return true;
}

void DeathRevive::Describe(Type<DeathRevive>& type) { type.Fields<&DeathRevive::probabilityName>(); }

bool DeathRevive::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  // Each call rolls anew; nothing here remembers an earlier revival.
  return HolderChance(owner, probabilityName);
}

}  // namespace combat
