/*
 * Computes what the player's hits deal from attributes, critical rolls and characteristics, and
 * runs what follows when a hit has landed. The calculating methods rewrite the given DamageArgs in
 * place, and the order of their steps decides what a critical multiplies. OnTargetAttacked then
 * informs characteristics, passive skills, the combo counter and runes, and ends with either the
 * pause of a fresh kill or the target's own.
 */
#include "player/control/player_strikes.h"

#include "combat/characteristics/weapon_characteristic.h"
#include "combat/runes/rune_container.h"
#include "combat/skills/skill_controller.h"
#include "data/config/attribute_type.h"
#include "player/attributes/base_attribute.h"
#include "player/player_controller.h"
#include "player/targeting/combo_controllers.h"
#include "presentation/camera/camera_effect_controller.h"
#include "presentation/screen/stand_still_controller.h"

namespace player {

using namespace data::AttributeType;
using combat::AdditionalEffect;
using combat::DamageArgs;
namespace Condition = combat::CharacteristicCondition;

namespace {

constexpr std::string_view kKillShake = "TinyShake";
constexpr std::string_view kFinisherKillShake = "SmallShake";

}  // namespace

PlayerStrikes::PlayerStrikes(PlayerController& owner) : owner(owner) {}

void PlayerStrikes::CalculateDamage(DamageArgs& args) const {
  ApplyMeleeAttributes(args);
  RollCritical(args, CriticalPropability, CriticalDamageScale);
  Modify(args, Condition::ModifyDamage);
}

void PlayerStrikes::CalculateAttackCDamage(DamageArgs& args) const {
  ApplyMeleeAttributes(args);
  Modify(args, Condition::ComboCDamage);
  Modify(args, Condition::ModifyDamage);
  // The hit may be critical by now, through the caller or a characteristic, and another roll could
  // apply the scale twice.
  if (!args.Has(AdditionalEffect::Critical)) RollCritical(args, CriticalPropability, CriticalDamageScale);
  // Extra points join after the critical and are not multiplied by this roll: 100 points, a scale
  // of 2 and 30 extra give 230, not 260. Zeroing the field keeps them from being added again.
  args.damagePoint += std::exchange(args.extraDamagePoint, 0);
}

void PlayerStrikes::InvisibleCriticalDamage(DamageArgs& args) const {
  const float scale = owner->Attribute(CriticalDamageScale);
  // The points come in as a factor, and the critical is certain: a factor of 1.5, a DamagePoint of
  // 20 and a scale of 2 give 2 * (1.5 * 20) = 60. Tenacity damage keeps the caller's value,
  // scaled, where the other methods replace it with an attribute.
  args.damagePoint = scale * (args.damagePoint * owner->Attribute(DamagePoint));
  args.tenacityDamage *= scale;
  args.additionalEffect |= AdditionalEffect::Critical;
  Modify(args, Condition::ModifyDamage);
}

void PlayerStrikes::CalculateShootDamage(DamageArgs& args) const {
  // Both values are overwritten, so whatever the caller put there is lost. No characteristic is
  // applied to a shot here.
  args.damagePoint = owner->Attribute(FirearmDamage);
  args.tenacityDamage = owner->Attribute(GunTenacityBrokenV);
  RollCritical(args, FirearmCriticalPropability, FirearmCriticalDamageScale);
}

void PlayerStrikes::ApplyMeleeAttributes(DamageArgs& args) const {
  // The points are multiplied but the tenacity is replaced, so this may run only once per hit: a
  // second call would multiply by DamagePoint again.
  args.damagePoint *= owner->Attribute(DamagePoint);
  args.tenacityDamage = owner->Attribute(TenacityBrokenValue);
}

void PlayerStrikes::RollCritical(DamageArgs& args, std::string_view chanceKey, std::string_view scaleKey) const {
  if (!BaseAttribute::TestPropability(owner->Attribute(chanceKey))) return;
  args.damagePoint *= owner->Attribute(scaleKey);
  args.additionalEffect |= AdditionalEffect::Critical;
  if (const auto passive = combat::PassiveSkillController::Existing())
    passive->Apply(combat::PassiveCondition::CriticalTimes);
}

// A characteristic may keep the hit that it is given, so it works on one that can be shared.
void PlayerStrikes::Modify(DamageArgs& args, std::string_view condition) const {
  const combat::SharedDamage shared = args.Clone();
  owner->ApplyCharacteristics(condition, shared);
  args = *shared;
}

bool PlayerStrikes::OnTargetAttacked(SceneObject& target, const combat::SharedDamage& args) {
  const Ref<combat::IEnemy> enemy = target.GetComponent<combat::IEnemy>();
  const bool killed = enemy && enemy->IsDead();
  // A dead enemy brings KillEnemy in place of WeaponAttack. A target that is no enemy brings
  // neither, yet still counts for the combo below.
  if (enemy) owner->ApplyCharacteristics(killed ? Condition::KillEnemy : Condition::WeaponAttack, args);
  if (const auto passive = combat::PassiveSkillController::Existing())
    passive->Apply(combat::PassiveCondition::DamageEnemy, args);
  owner->comboController->AddComboNumber();
  if (const auto runes = combat::RuneContainer::Existing())
    runes->TakeRuneEffect(data::RuneEffect::FireBracelet, *args);
  if (!MarkKill(target, *args)) StandStill(target);
  return killed;
}

void PlayerStrikes::StandStill(SceneObject& target) const {
  const auto solid = target.GetComponent<presentation::IStandStillTarget>();
  // A target without IStandStillTarget, or with a time of zero or less, causes no pause.
  if (solid && solid->StandStillTime() > 0) owner->standStillController->StartStandStill(solid->StandStillTime());
}

// A finisher carries the dead-shake mark, so that its kill rattles the screen harder than a plain one.
bool PlayerStrikes::MarkKill(SceneObject& target, const DamageArgs& args) {
  const Ref<combat::IEnemy> enemy = target.GetComponent<combat::IEnemy>();
  if (!enemy || !enemy->IsDead() || enemy == markedKill) return false;
  markedKill = enemy;
  owner->standStillController->StartKillStandStill();
  presentation::PlayCameraEffect(args.Has(AdditionalEffect::DeadShakeEffect) ? kFinisherKillShake : kKillShake);
  return true;
}

}  // namespace player
