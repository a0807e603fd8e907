/*
 * Implements the harmful buffs: damage over time, seals on the player, and states that show an
 * effect. Damage over time builds on BaseBuff's OnUpdate and keeps the kind of its sender, so that
 * the player's losses are counted under the right source. Seals and states work through the calls
 * that the controller makes on adding, merging and removing.
 */
#include "combat/buffs/debuffs.h"

#include "combat/buffs/buff_controller.h"
#include "combat/damage/targets.h"
#include "dungeon/dungeon_item.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/time/timer.h"
#include "player/player_controller.h"
#include "player/player_enums.h"
#include "presentation/particles/particle_player.h"
#include "screens/run/in_game_kpi_manager.h"

namespace combat {

REGISTER_TYPE(BleedingDebuff, BaseBuff, IProjectile);
REGISTER_TYPE(PoisonDebuff, BleedingDebuff);
REGISTER_TYPE(CurseDebuff, BleedingDebuff);
REGISTER_TYPE(FireDebuff, BleedingDebuff);

void BleedingDebuff::Describe(Type<BleedingDebuff>& type) {
  type.Fields<&BleedingDebuff::damageTime, &BleedingDebuff::damagePoint, &BleedingDebuff::attackType>();
}

void BleedingDebuff::Init(const Ref<SceneObject>& owner, float) {
  if (!owner) return;
  // An owner that is both an enemy and a dungeon item counts as an enemy.
  if (owner->GetComponent<IEnemy>()) {
    sender = SenderType::Enemy;
  } else {
    sender = owner->GetComponent<dungeon::IDungeonItem>() ? SenderType::Gpe : SenderType::None;
  }
}

void BleedingDebuff::OnUpdate() {
  damageTimer += Time::Delta();
  // A long frame can owe several ticks, and each one strikes and is reported separately.
  for (int ticks = TakeTicks(damageTimer, damageTime); ticks > 0; --ticks) {
    // Looked up again for each tick, since the one before may have changed what is there.
    const Ref<ICreature> target = Owner() ? Owner()->GetComponent<ICreature>() : nullptr;
    if (target && target->DecreaseHP(damagePoint, attackType) == DamageFeedback::Success) ReportHurt();
  }
}

void BleedingDebuff::ReportHurt() const {
  // Relies on OnUpdate having found an owner. Damage of unknown origin isn't counted at all.
  if (sender == SenderType::None || !Owner()->IsPlayer()) return;
  screens::ReportKPI(sender == SenderType::Gpe ? data::KPIType::GPEHurt : data::KPIType::MonsterHurt);
  screens::ReportKPI(data::KPIType::GetHurt);
}

REGISTER_TYPE(SealDebuff, BaseBuff);

void SealDebuff::Describe(Type<SealDebuff>& type) { type.Fields<&SealDebuff::sealName, &SealDebuff::sealType>(); }

void SealDebuff::OnRemoveBuff() {
  // The seal is lifted before the base call destroys this buff. An owner without a
  // PlayerController is left alone.
  Seal(false);
  BaseBuff::OnRemoveBuff();
}

void SealDebuff::Seal(bool sealed) const {
  if (const auto hero = Owner()->GetComponent<player::PlayerController>()) hero->EnableSeal(sealType, sealed);
}

REGISTER_TYPE(StateDebuff, BaseBuff);

void StateDebuff::Describe(Type<StateDebuff>& type) { type.Fields<&StateDebuff::buffName, &StateDebuff::fx>(); }

void StateDebuff::OnAddBuff() { presentation::ParticlePlayer::PlayFx(Fx()); }

void StateDebuff::CombineBuff(const IBuff& other) {
  Refresh(other);
  // A merge doesn't call OnAddBuff, so the effect is started again here.
  presentation::ParticlePlayer::PlayFx(Fx());
}

Ref<ParticleSystem> StateDebuff::Fx() const {
  // The search includes inactive children, so an effect that is switched off is found too.
  return fx ? fx : GetComponentInChildren<ParticleSystem>(Inactive::Include);
}

}  // namespace combat
