/*
 * A shield takes its defence value off incoming damage and leaves when worn out, while the other
 * buff is registered by name and has no behaviour of its own here. Adding fills the shield,
 * combining refills it, and removal plays the break effect before the object is destroyed.
 */
#include "combat/buffs/protection_buffs.h"

#include "combat/buffs/buff_controller.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/particles/particle_player.h"

namespace combat {

REGISTER_TYPE(InvicinbleBuff, BaseBuff);
REGISTER_TYPE(ShieldBuff, BaseBuff);

void ShieldBuff::Describe(Type<ShieldBuff>& type) {
  type.Fields<&ShieldBuff::brokenFx, &ShieldBuff::hitFx, &ShieldBuff::idleFx, &ShieldBuff::defenseValue,
              &ShieldBuff::delayKill>();
}

void ShieldBuff::OnAddBuff() {
  isDead = false;
  currentDefenseValue = defenseValue;
  presentation::ParticlePlayer::PlayFx(idleFx);
}

void ShieldBuff::OnRemoveBuff() {
  // The flag is set and tested in one step, so a second removal neither replays the break effect
  // nor destroys the object again.
  if (std::exchange(isDead, true)) return;
  presentation::ParticlePlayer::StopFx(idleFx);
  presentation::ParticlePlayer::PlayFx(brokenFx);
  Destroy(Self(), delayKill);
}

void ShieldBuff::CombineBuff(const IBuff& other) {
  Refresh(other);
  currentDefenseValue = defenseValue;
}

void ShieldBuff::ApplyDamage(float& damage) {
  // With 10 defence, a hit of 15 lets 5 through and leaves 5; the next hit of 15 lets 10 through,
  // drops the value to -5 and removes the shield.
  damage = std::max(damage - currentDefenseValue, 0.0f);
  currentDefenseValue -= damage;
  if (currentDefenseValue < 0) return Owner()->RemoveBuff(*this);
  presentation::ParticlePlayer::PlayFx(hitFx);
}

}  // namespace combat
