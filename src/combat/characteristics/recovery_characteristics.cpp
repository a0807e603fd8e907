/*
 * Heals the holder on a timer, or turns its heals into energy. The waiting is done by coroutines
 * started on the player, whose handles are kept here so that they can be stopped.
 * RecoveryCharacteristic owns the healing loop, and its subclasses decide when it starts and with
 * what interval.
 */
#include "combat/characteristics/recovery_characteristics.h"

#include "player/player_controller.h"

namespace combat {

REGISTER_TYPE(RecoveryCharacteristic, EffectCharacteristic);
REGISTER_TYPE(RecoverHealthyPoint, RecoveryCharacteristic);
REGISTER_TYPE(LowHpRecoverHp, RecoveryCharacteristic);
REGISTER_TYPE(RecoverHpToMagicPoint, EffectCharacteristic);

void RecoveryCharacteristic::Describe(Type<RecoveryCharacteristic>& type) {
  type.Fields<&RecoveryCharacteristic::valueName>();
}

void RecoveryCharacteristic::Release(SceneObject& owner) {
  // The loop reads this object's fields, so it has to end before the base Release unloads the
  // asset.
  StopRecovery();
  EffectCharacteristic::Release(owner);
}

void RecoveryCharacteristic::StartRecovery(const Ref<player::PlayerController>& hero, float interval) {
  if (hero) routine = hero->StartRoutine(Recover(hero, interval));
}

void RecoveryCharacteristic::StopRecovery() { routine.Stop(); }

// A dead holder is not healed; the heal that was due follows in the first frame of a new life.
Routine RecoveryCharacteristic::Recover(Ref<player::PlayerController> hero, float interval) {
  while (true) {
    // The wait comes first: with an interval of 5, the first heal falls five seconds after the
    // start.
    co_await Seconds(interval);
    while (hero->IsDead()) co_await NextFrame();
    SceneObject& owner = hero->Self();
    PlayEffect(owner);
    // Read anew for every heal, so a changed attribute counts from the next one, while the
    // interval stays as it was at the start.
    const float value = HolderAttribute(owner, valueName);
    hero->RecoverHP(value);
    PopPlayerMagic(value, owner.Position());
  }
}

void RecoverHealthyPoint::Describe(Type<RecoverHealthyPoint>& type) {
  type.Fields<&RecoverHealthyPoint::recoverInverval>();
}

bool RecoverHealthyPoint::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  StartRecovery(HolderOf(owner), recoverInverval);
  return true;
}

void LowHpRecoverHp::Describe(Type<LowHpRecoverHp>& type) {
  type.Fields<&LowHpRecoverHp::durationName, &LowHpRecoverHp::hpPercentage>();
}

// The interval is read when the healing starts: a weapon's values reach the sums only after it is set.
bool LowHpRecoverHp::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  const auto hero = HolderOf(owner);
  if (!hero) return false;
  const bool low = hero->HPFillAmount() <= hpPercentage;
  // Acts only when the threshold is crossed. At 0.3, falling from 0.5 to 0.3 starts the loop,
  // going on to 0.2 changes nothing, and rising to 0.31 stops it. Without this test, every call at
  // low health would start another loop.
  if (low == applied) return false;
  applied = low;
  if (low) {
    recoverInverval = HolderAttribute(owner, durationName);
    StartRecovery(hero, recoverInverval);
  } else {
    StopRecovery();
  }
  return true;
}

void RecoverHpToMagicPoint::Describe(Type<RecoverHpToMagicPoint>& type) {
  type.Fields<&RecoverHpToMagicPoint::recoverValueName, &RecoverHpToMagicPoint::delayTime>();
}

bool RecoverHpToMagicPoint::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  const auto hero = HolderOf(owner);
  if (!hero || !hero->RecoverEnergy(HolderAttribute(owner, recoverValueName))) return false;
  HeldEffect(owner);
  // Restarts the wait: with a delay of 1, heals at 0 and 0.6 seconds show one effect, at 1.6.
  pending.Stop();
  pending = hero->StartRoutine(PlayLater(Ref(&owner)));
  return true;
}

void RecoverHpToMagicPoint::Release(SceneObject& owner) {
  pending.Stop();
  EffectCharacteristic::Release(owner);
}

Routine RecoverHpToMagicPoint::PlayLater(Ref<SceneObject> owner) {
  co_await Seconds(delayTime);
  PlayEffect(*owner);
}

}  // namespace combat
