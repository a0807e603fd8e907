/*
 * Reacts to hits by spreading effects in space: frost and blasts reach the colliders around a
 * struck enemy, and bolts leave the holder itself. Each Apply decides by a chance read from the
 * holder's attributes, then hands over to a method that looks up receivers or spawns bullets. The
 * two explosions send every receiver a fresh damage message that names the holder as sender. The
 * bolts also share a cooldown, kept in the characteristic and reset on release.
 */
#include "combat/characteristics/area_characteristics.h"

#include "combat/damage/area.h"
#include "combat/damage/spawned.h"
#include "data/config/attribute_type.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/scene/templates.h"
#include "player/attributes/base_attribute.h"
#include "player/customization/customization_controller.h"
#include "player/customization/weapon_config.h"
#include "player/customization/weapon_template.h"
#include "player/player_controller.h"
#include "player/shooting/bullet.h"

namespace combat {

namespace Key = data::AttributeType;

namespace {

// A target that is null or has no such component gives null, which both DoExplosion methods take
// as nothing to do.
Ref<enemies::PluggableEnemy> EnemyBodyOf(const Ref<SceneObject>& target) {
  return target ? target->GetComponent<enemies::PluggableEnemy>() : nullptr;
}

/// A value of the weapon in the holder's hand as it was configured, before any other bonus.
float WeaponInHand(SceneObject& owner, std::string_view key) {
  // Every link may be missing, from the hero down to the configuration, and a gap anywhere reads
  // as 0.
  const auto hero = HolderOf(owner);
  const auto customization = hero ? hero->customization : nullptr;
  const auto weapon = customization ? customization->weaponTemplate : nullptr;
  return weapon && weapon->weaponConfig ? weapon->weaponConfig->GetAttribute(key) : 0;
}

}  // namespace

REGISTER_TYPE(FrozenExplosion, ScriptableWeaponCharacteristic);
REGISTER_TYPE(EnemyExplosion, ScriptableWeaponCharacteristic);
REGISTER_TYPE(ArcaneMissiles, ScriptableWeaponCharacteristic);

void FrozenExplosion::Describe(Type<FrozenExplosion>& type) {
  using T = FrozenExplosion;
  type.Fields<&T::probabilityName, &T::explosionRadius, &T::explosionFx, &T::targetLayer, &T::targetTag>();
}

bool FrozenExplosion::Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) {
  // The chance is read once and used for separate draws: one here for the hit itself, then one for
  // each collider inside DoExplosion.
  const float chance = HolderAttribute(owner, probabilityName);
  if (damage && player::BaseAttribute::TestPropability(chance)) damage->attackType = GenericAttackType::Frozen;
  // This runs even when the hit's own draw failed, so the burst shows and the neighbours may still
  // freeze. The result therefore tells about the colliders, not about the hit.
  return DoExplosion(EnemyBodyOf(target), Ref(&owner), explosionRadius, chance);
}

// Each collider rolls on its own, so a crowd freezes piecemeal; the struck enemy itself is frozen by the hit.
bool FrozenExplosion::DoExplosion(const Ref<enemies::PluggableEnemy>& enemy, const Ref<SceneObject>& sender,
                                  float radius, float chance) const {
  if (!enemy) return false;
  SpawnFx(explosionFx, enemy->Center());
  bool frozeAny = false;
  for (const Ref<Collider>& collider : PhysicsUtility::OverlapSphere(enemy->Self().Position(), radius, targetLayer)) {
    // The draw comes before the tag and receiver checks, so a collider that passes it counts
    // towards the result even if nothing on it can be frozen.
    if (!player::BaseAttribute::TestPropability(chance)) continue;
    frozeAny = true;
    const Ref<IDamageable> receiver = Tag::CheckTag(*collider, targetTag) ? ReceiverOf(*collider) : nullptr;
    // The struck enemy usually lies within its own radius; it is skipped because the hit already
    // carries its freeze.
    if (!receiver || receiver == enemy.As<IDamageable>()) continue;
    DamageArgs freeze;
    freeze.sender = sender;
    // Only the sender and the attack type are filled in, so the message keeps the default damage
    // points.
    freeze.attackType = GenericAttackType::Frozen;
    receiver->Damage(freeze.Clone());
  }
  return frozeAny;
}

void EnemyExplosion::Describe(Type<EnemyExplosion>& type) {
  using T = EnemyExplosion;
  type.Fields<&T::probabilityName, &T::damageName, &T::explosionDamageName, &T::explosionRadius, &T::explosionFx,
              &T::targetLayer, &T::targetTag>();
}

bool EnemyExplosion::Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) {
  if (!HolderChance(owner, probabilityName)) return false;
  // A hit already flagged as an explosion must not set off another one. It is turned away before
  // the extra damage is added.
  if (damage && damage->Has(AdditionalEffect::Explosion)) return false;
  // The bonus goes into the extra points and leaves the hit's base points alone. A call without a
  // damage message skips it but still explodes.
  if (damage) damage->extraDamagePoint += HolderAttribute(owner, damageName);
  DoExplosion(EnemyBodyOf(target), Ref(&owner), explosionRadius, HolderAttribute(owner, explosionDamageName));
  return true;
}

// The blast's messages carry no explosion flag and pass no hook of the player's, so they never explode again.
void EnemyExplosion::DoExplosion(const Ref<enemies::PluggableEnemy>& enemy, const Ref<SceneObject>& sender,
                                 float radius, float damagePoint) const {
  if (!enemy) return;
  SpawnFx(explosionFx, enemy->Center());
  // Unlike the frost, the blast does not leave out the struck enemy, so that enemy can take both
  // the hit and the blast.
  for (const Ref<Collider>& collider : TargetsAround(enemy->Self().Position(), radius, targetLayer, targetTag)) {
    const Ref<IDamageable> receiver = ReceiverOf(*collider);
    if (!receiver) continue;
    DamageArgs blast;
    blast.damagePoint = damagePoint;
    blast.sender = sender;
    receiver->Damage(blast.Clone());
  }
}

void ArcaneMissiles::Describe(Type<ArcaneMissiles>& type) {
  using T = ArcaneMissiles;
  type.Fields<&T::bulletTemplate, &T::probabilityName, &T::damageName, &T::angle, &T::minShootTime, &T::effectDistance,
              &T::shootPoint>();
}

bool ArcaneMissiles::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  // The cooldown is tested before the chance and starts only when bolts leave, so a failed draw
  // costs no waiting time. With a minimum of 1, a volley at 12.0 blocks further ones until 13.0.
  if (Time::Game() - lastShootTime < minShootTime) return false;
  if (!HolderChance(owner, probabilityName)) return false;
  lastShootTime = Time::Game();
  const Vec3 forward = owner.Forward();
  // The facing is turned by the same angle both ways; at 30 the bolts end up 60 degrees apart.
  Shoot(Yaw(-angle) * forward, owner);
  Shoot(Yaw(angle) * forward, owner);
  return true;
}

void ArcaneMissiles::Release(SceneObject& owner) {
  // Clearing the time keeps the last volley's cooldown from carrying over to the next time this is
  // held.
  lastShootTime = 0;
  ScriptableWeaponCharacteristic::Release(owner);
}

void ArcaneMissiles::Shoot(Vec3 forward, SceneObject& owner) const {
  if (!bulletTemplate) return;
  const Ref<SceneObject> bullet = Instantiate(bulletTemplate);
  // The shoot point is relative to the holder, so it turns and moves along with it.
  bullet->SetPosition(owner.TransformPoint(shootPoint));
  bullet->SetForward(forward);
  if (const auto shot = bullet->GetComponent<player::ICharacterBullet>()) {
    shot->Init(WeaponInHand(owner, Key::DamagePoint), effectDistance, 0, WeaponInHand(owner, Key::TenacityBrokenValue),
               Ref(&owner), nullptr);
  }
}

}  // namespace combat
