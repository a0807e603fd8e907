/*
 * Pays the holder for hits and kills with health, reload, skill resets, a shield, energy or richer
 * drops. Where a reward depends on chance, a failed roll makes Apply return false; amounts are
 * read by name from the holder's attributes when the reward is due and handed to the player. The
 * drop bonuses work in two stages: Apply stores the amount and hangs a callback on the hit, and
 * CalculateExtraDrop raises the numbers once it is called with a drop controller.
 */
#include "combat/characteristics/kill_rewards.h"

#include "combat/buffs/buff_controller.h"
#include "combat/damage/spawned.h"
#include "combat/skills/skill_controller.h"
#include "data/config/game_data_set.h"
#include "dungeon/drops/drop_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "player/attributes/game_attribute_container.h"
#include "player/player_controller.h"
#include "screens/run/hud/game_gui_instance.h"

namespace combat {
namespace {

void FlyIcon(const char* tag, Vec3 position) {
  // Without a HUD the icon is simply skipped; the reward itself does not depend on it.
  if (const auto hud = screens::GameGUIInstance::Existing()) hud->StartFlyItem(tag, position);
}

/// Whether the hit was stopped by the enemy's tenacity shield, which feeds no reward.
bool Shielded(const SharedDamage& damage) { return damage && damage->feedBack == DamageFeedback::TenacityDefense; }

}  // namespace

REGISTER_TYPE(KillEnemyRecoverHP, EffectCharacteristic);
REGISTER_TYPE(KillEnemyRecoverBullet, ScriptableWeaponCharacteristic);
REGISTER_TYPE(KillEnemyResetSkill, ScriptableWeaponCharacteristic);
REGISTER_TYPE(KillEnemyShield, ScriptableWeaponCharacteristic);
REGISTER_TYPE(RecoverMagicPoint, EffectCharacteristic);
REGISTER_TYPE(VampireCharacteristic, EffectCharacteristic);
REGISTER_TYPE(DropBonusCharacteristic, ScriptableWeaponCharacteristic);
REGISTER_TYPE(KillEnemyExtraDrop, DropBonusCharacteristic);
REGISTER_TYPE(LuckyToGold, DropBonusCharacteristic);

void KillEnemyRecoverHP::Describe(Type<KillEnemyRecoverHP>& type) {
  type.Fields<&KillEnemyRecoverHP::probabilityName, &KillEnemyRecoverHP::recoverHpName>();
}

// The magic number shows even at full health, when the heal itself pops nothing.
bool KillEnemyRecoverHP::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  if (!HolderChance(owner, probabilityName)) return false;
  PlayEffect(owner);
  const float value = HolderAttribute(owner, recoverHpName);
  PopPlayerMagic(value, owner.Position());
  if (const auto hero = HolderOf(owner)) hero->RecoverHP(value);
  return true;
}

void KillEnemyRecoverBullet::Describe(Type<KillEnemyRecoverBullet>& type) {
  type.Fields<&KillEnemyRecoverBullet::probabilityName, &KillEnemyRecoverBullet::recoverBulletName>();
}

bool KillEnemyRecoverBullet::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  if (!HolderChance(owner, probabilityName)) return false;
  const auto hero = HolderOf(owner);
  // The icon flies only if the player accepts the recovery. The method returns true either way,
  // because the roll was won.
  if (hero && hero->RecoverBullet(HolderAttribute(owner, recoverBulletName)))
    FlyIcon("RecoverBullet", owner.Position() + kUp);
  return true;
}

void KillEnemyResetSkill::Describe(Type<KillEnemyResetSkill>& type) {
  type.Fields<&KillEnemyResetSkill::probabilityName>();
}

bool KillEnemyResetSkill::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  const auto skills = SkillController::Existing();
  // A missing skill controller counts as a refusal, so the reset stays owed.
  const auto reset = [&] { return skills && skills->ResetSkill(SkillPosition::First); };
  // An owed reset is tried before the roll and needs no luck. While the skill keeps refusing, each
  // call ends here with true and without a new roll, so no more than one reset is ever owed.
  // Paying the debt flies no icon.
  if (cachedFlag) {
    if (reset()) cachedFlag = false;
    return true;
  }
  if (!HolderChance(owner, probabilityName)) return false;
  if (reset()) {
    FlyIcon(FlyTag, owner.TransformPoint(kUp));
  } else {
    cachedFlag = true;
  }
  return true;
}

void KillEnemyShield::Describe(Type<KillEnemyShield>& type) {
  type.Fields<&KillEnemyShield::probabilityName, &KillEnemyShield::shieldDurationName, &KillEnemyShield::shieldBuff>();
}

bool KillEnemyShield::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage&) {
  if (!HolderChance(owner, probabilityName)) return false;
  // Must be set before AddBuff, because InitShieldBuff takes the duration from this field.
  shieldDuration = HolderAttribute(owner, shieldDurationName);
  if (const auto buffs = owner.GetComponent<BuffController>())
    buffs->AddBuff(shieldBuff, [this](IBuff& buff) { InitShieldBuff(buff); });
  return true;
}

void KillEnemyShield::InitShieldBuff(IBuff& buff) const { buff.SetDuration(shieldDuration); }

void RecoverMagicPoint::Describe(Type<RecoverMagicPoint>& type) {
  type.Fields<&RecoverMagicPoint::probabilityName, &RecoverMagicPoint::valueName>();
}

bool RecoverMagicPoint::Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) {
  // A null hit passes this test, since Shielded is false for it; a null target does not. These
  // checks come before the roll, so hits that cannot pay never use one up.
  if (!target || !target->GetComponent<enemies::PluggableEnemy>() || Shielded(damage)) return false;
  if (!HolderChance(owner, probabilityName)) return false;
  HeldEffect(owner);
  const float value = HolderAttribute(owner, valueName);
  const auto hero = HolderOf(owner);
  // Effect and number show only if the player takes the energy, yet a won roll returns true even
  // when it does not.
  if (hero && hero->RecoverEnergy(value)) {
    PlayEffect(owner);
    PopPlayerMagic(value, owner.Position());
  }
  return true;
}

void VampireCharacteristic::Describe(Type<VampireCharacteristic>& type) {
  type.Fields<&VampireCharacteristic::scaleName>();
}

bool VampireCharacteristic::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage& damage) {
  // The target is taken from the hit itself, not from the parameter, so a hit that names none
  // heals nothing.
  if (!damage || !damage->target || damage->target->HasTag("GPE") || Shielded(damage)) return false;
  const auto hero = HolderOf(owner);
  // The heal is the hit's points times the share: 200 points at 0.05 give 10. There is no roll,
  // and a heal that the player refuses returns false and shows no effect.
  if (!hero || !hero->RecoverHP(damage->damagePoint * HolderAttribute(owner, scaleName))) return false;
  PlayEffect(owner);
  return true;
}

void DropBonusCharacteristic::Describe(Type<DropBonusCharacteristic>& type) {
  using T = DropBonusCharacteristic;
  type.Fields<&T::numberName, &T::fxTemplate, &T::function, &T::itemID, &T::type>();
}

bool DropBonusCharacteristic::Apply(SceneObject& owner, const Ref<SceneObject>&, const SharedDamage& damage) {
  if (!damage) return false;
  damage->effectTag = DamageArgs::ExtraDropTag;
  // The callback points back to this object and reads its value there, so the amount used is the
  // one from the latest Apply.
  damage->EffectFunction = {this, &DropBonusCharacteristic::CalculateExtraDrop};
  value = HolderAttribute(owner, numberName);
  return true;
}

void DropBonusCharacteristic::CalculateExtraDrop(Object& target, DamageArgs&) {
  // The callback is handed a plain Object, so anything that is not a drop controller is left
  // alone, as are item types other than currency.
  auto* drop = dynamic_cast<dungeon::DropController*>(&target);
  if (!drop || type != data::ItemType::Currency) return;
  const auto currency = data::GameDataSet::Instance().GetCurrencyItemData(itemID);
  if (!currency) return;

  bool applied = false;
  // Souls are one count on the controller, while gold is spread over a list in which every entry
  // with this item's ID gets the bonus. Two matching entries of 10 with a Count of 5 become 15
  // each.
  if (currency->CurrencyType == data::CurrencyType::Soul) {
    CalculateNumberByFunction(drop->dropNumber);
    applied = true;
  } else if (currency->CurrencyType == data::CurrencyType::Gold) {
    for (data::DropItemData& entry : drop->dropDataList) {
      if (entry.ItemID != itemID) continue;
      CalculateNumberByFunction(entry.Number);
      applied = true;
    }
  }
  // LuckyToGold shows its effect even if no entry matched, but the early returns above skip it for
  // both subclasses.
  if (applied || AlwaysShowsEffect()) SpawnFx(fxTemplate, drop->Self().Position(), drop->Self().Rotation());
}

void DropBonusCharacteristic::CalculateNumberByFunction(int& number) const {
  // Count adds the value as it is, Scale adds that share of the present number. The fraction is
  // cut off before adding: at 0.25, a drop of 10 gains 2 and a drop of 3 gains nothing.
  const float bonus = function == CalculateFunction::Count ? value : value * static_cast<float>(number);
  number += Truncate(bonus);
}

void KillEnemyExtraDrop::Describe(Type<KillEnemyExtraDrop>& type) {
  type.Fields<&KillEnemyExtraDrop::probabilityName>();
}

bool KillEnemyExtraDrop::Apply(SceneObject& owner, const Ref<SceneObject>& target, const SharedDamage& damage) {
  // A failed roll stops before the base runs, so the hit keeps its tag and callback.
  return HolderChance(owner, probabilityName) && DropBonusCharacteristic::Apply(owner, target, damage);
}

void LuckyToGold::Describe(Type<LuckyToGold>&) {}

void LuckyToGold::Initialize(SceneObject& owner, const std::string& buffIconName) {
  if (const auto sums = owner.GetComponent<player::GameAttributeContainer>()) sums->zeroLuckyValue = true;
  DropBonusCharacteristic::Initialize(owner, buffIconName);
}

void LuckyToGold::Release(SceneObject& owner) {
  // Comes before the base Release, which ends by unloading this asset.
  if (const auto sums = owner.GetComponent<player::GameAttributeContainer>()) sums->zeroLuckyValue = false;
  DropBonusCharacteristic::Release(owner);
}

}  // namespace combat
