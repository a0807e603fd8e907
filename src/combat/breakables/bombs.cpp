/*
 * Holds two blasts. BombItem is armed by a blow or a touch, burns its fuse in OnFrame, then
 * damages what is around it and removes itself. A neighbouring bomb that accepts the blast is only
 * armed by it, so a chain runs over later frames instead of nesting. BombRangeDamage has no fuse:
 * it strikes in its first frame after being enabled.
 */
#include "combat/breakables/bombs.h"

#include "combat/buffs/buff_controller.h"
#include "combat/damage/area.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/camera/camera_effect_controller.h"
#include "presentation/particles/particle_player.h"

namespace combat {

REGISTER_TYPE(BombItem, BreakableElement);

void BombItem::Describe(Type<BombItem>& type) {
  type.Fields<&BombItem::damage, &BombItem::targetMask, &BombItem::damageRadius, &BombItem::cameraEffect,
              &BombItem::delayBombTime, &BombItem::renders, &BombItem::targetTags>();
}

// Hit points play no part here: the first accepted blow arms the bomb. Arming sets isDead, so
// later blows fail and cannot restart the fuse.
DamageFeedback BombItem::Damage(const SharedDamage& args) {
  if (isDead || !Accepts(*args)) return DamageFeedback::Fail;
  Arm();
  return DamageFeedback::IgnoreAttackFx;
}

void BombItem::OnTriggerEnter(Collider& other) {
  if (!isDead && other.Self().HasTag(Tag::Player)) Arm();
}

void BombItem::EnterRoom() {
  BreakableElement::EnterRoom();
  // The last floor may have been left while its fuse burned.
  startBombAction = false;
}

// The base's EnterRoom calls this as well, so the parts that Arm hides come back with the
// collider.
void BombItem::SetEnablePhysic(bool flag) {
  BreakableElement::SetEnablePhysic(flag);
  for (const Ref<SceneObject>& part : renders) part->SetActive(flag);
}

void BombItem::Arm() {
  SpawnFx(brokenFx, Self().Position());
  bombTimer = 0;
  startBombAction = isDead = true;
  // Only the collider, the obstacle and the parts go; the object stays active, as OnFrame still
  // has to count the fuse.
  SetEnablePhysic(false);
}

void BombItem::OnFrame() {
  if (!startBombAction) return;
  bombTimer += Time::Delta();
  // With a delay of 1 and frames of 0.3, the bomb goes off in the fourth frame, at 1.2.
  if (bombTimer > delayBombTime) Explode();
}

void BombItem::Explode() {
  startBombAction = false;
  presentation::PlayCameraEffect(cameraEffect);
  // Breakables judge a blow by its sender's position and facing, so here the bomb's own count,
  // unless the damage is marked AllArea.
  damage.sender = Self();
  for (const Ref<Collider>& target : TargetsAround(Self().Position(), damageRadius, targetMask, targetTags)) {
    const Ref<IDamageable> receiver = ReceiverOf(*target);
    if (receiver && receiver != this) receiver->Damage(damage.Clone());
  }
  presentation::PlaySound(audioName);
  // Comes last, since it gives up the object whose position and damage the blast uses.
  Kill();
}

REGISTER_TYPE(BombRangeDamage, Component);

void BombRangeDamage::Describe(Type<BombRangeDamage>& type) {
  type.Fields<&BombRangeDamage::damage, &BombRangeDamage::damageRadius, &BombRangeDamage::hitFx,
              &BombRangeDamage::bombFx, &BombRangeDamage::maxLifeTime, &BombRangeDamage::targetLayer,
              &BombRangeDamage::damageTag, &BombRangeDamage::debuff>();
}

void BombRangeDamage::OnFrame() {
  if (timeElapsed > maxLifeTime) Destroy(Self());
  // The exchange allows one blast per enabling. Waiting for the frame lets whoever creates the
  // object still set its public damage.
  if (std::exchange(damageFlag, false)) Explode();
  timeElapsed += Time::Delta();
}

void BombRangeDamage::Explode() {
  for (const Ref<Collider>& target : TargetsAround(Self().Position(), damageRadius, targetLayer, damageTag)) {
    const Ref<IDamageable> receiver = target->GetComponent<IDamageable>();
    // Only a full Success earns the effect and the debuff. A breakable answers IgnoreAttackFx or
    // Fail, so it takes the damage without either.
    if (!receiver || receiver->Damage(damage.Clone()) != DamageFeedback::Success) continue;
    SpawnFx(hitFx, target->Self().Position());
    ApplyBuff(target->Self(), debuff);
  }
  presentation::ParticlePlayer::PlayFx(bombFx);
}

}  // namespace combat
