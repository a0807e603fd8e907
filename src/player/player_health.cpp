/*
 * Stores health and energy, tells the views when they change, and hands blows to the DamageIntake.
 * The recovering calls for these two check for room, cap the sum at the maximum and then go
 * through SetHP or SetEnergy, which set no upper bound themselves. SetHP is also where death
 * begins, and ReturnToLife undoes it. Views read the values back through the getters, of which
 * HPFillAmount also changes state.
 */
#include "combat/characteristics/weapon_characteristic_controller.h"
#include "data/config/attribute_type.h"
#include "engine/reflect/format.h"
#include "player/control/damage_intake.h"
#include "player/player_controller.h"
#include "player/shooting/reloading_controller.h"
#include "presentation/screen/screen_effect_controller.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/pops/damage_pop_controller.h"

// The hero's health and energy: what fills and drains them, what a blow does to him, and how the HUD shows them.

namespace player {

namespace Key = data::AttributeType;
namespace Condition = combat::CharacteristicCondition;
using Pop = screens::DamagePopElement::PopType;

namespace {

// Sums of fractions seldom land exactly on the maximum, so 99.9995 of 100 already counts as full.
bool IsFull(float value, float maximum) { return std::abs(value - maximum) < 0.001f; }

std::string OutOf(float value, float maximum) { return Format("{0:0}/{1:0}", value, maximum); }

}  // namespace

int PlayerController::ReviveTime() const { return Truncate(Attribute(Key::Revive)); }

void PlayerController::SetHP(float value) {
  // A blow bigger than what is left takes it to nothing, never below: the health bar reads from the notice.
  if (!SetProperty(hp, std::max(value, 0.0f))) return;
  // lowHpPoint is compared with points of health, not with a share of the maximum. The test runs
  // on gains too, so healing above it switches the effect off.
  if (const auto screen = presentation::ScreenEffectController::Existing()) {
    screen->SetEnableLowHp(hp <= attributeConfig.lowHpPoint);
  }
  ApplyCharacteristics(Condition::HP);
  // Reads hp afresh, so health that a characteristic has just changed counts. isDead is set before
  // the state changes, so a nested call cannot start the death again.
  if (hp <= 0 && !isDead) {
    isDead = true;
    hsm.ChangeState("DeadState");
  }
  // Sent last, so that a view which reads back at once finds the final health and isDead.
  NotifyPropertyChanged("HPFillAmount");
  NotifyPropertyChanged("HpText");
  NotifyPropertyChanged("IsDead");
}

void PlayerController::SetEnergy(float value) {
  if (!SetProperty(energy, value)) return;
  NotifyPropertyChanged("EnergyFillAmount");
  NotifyPropertyChanged("EnergyText");
}

bool PlayerController::RecoverHP(float value) {
  if (IsFullHp()) return false;
  // Shows the whole value offered, not what fits: at 95 of 100, recovering 20 pops 20 and adds 5.
  if (const auto pops = screens::DamagePopController::Existing())
    pops->PopElement(value, Self().Position(), Pop::PlayerHp);
  SetHP(std::min(hp + value, Attribute(Key::Hp)));
  ApplyCharacteristics(Condition::RecoverHp);
  screens::ReportKPI(data::KPIType::Hp);
  return true;
}

bool PlayerController::RecoverEnergy(float value) {
  if (IsFullEnergy()) return false;
  if (const auto pops = screens::DamagePopController::Existing()) {
    pops->PopElement(value, Self().Position(), Pop::PlayerMagic);
  }
  SetEnergy(std::min(energy + value, maxEnergy));
  return true;
}

bool PlayerController::RecoverBullet(float seconds) {
  if (reloadingController->CurrentBullet() == reloadingController->MaxBullet()) return false;
  reloadingController->RecoverBullet(seconds);
  return true;
}

void PlayerController::RecoverEnergyOnUpdate(float time) {
  // Refreshes the stored maximum that RecoverEnergy, IsFullEnergy and the energy text rely on. If
  // the attribute has dropped, the clamp below takes the energy down with it.
  maxEnergy = Attribute(Key::MagicPoint);
  SetEnergy(Clamp(energy + attributeConfig.energyRecoverSpeed * time, 0, maxEnergy));
}

void PlayerController::CollectBulletItem() { reloadingController->CollectBulletItem(); }

bool PlayerController::IsFullHp() const { return IsFull(hp, Attribute(Key::Hp)); }

bool PlayerController::IsFullEnergy() const { return IsFull(energy, maxEnergy); }

void PlayerController::ReturnToLife(float health) {
  // Cleared before SetHP, whose IsDead notice would otherwise be read as still dead.
  isDead = false;
  SetHP(health);
  SetEnergy(Attribute(Key::MagicPoint));
  cachedAttributeChange = true;
}

combat::DamageFeedback PlayerController::Damage(const combat::SharedDamage& args) { return intake->Damage(args); }

combat::DamageFeedback PlayerController::DecreaseHP(float damagePoint, combat::GenericAttackType attackType) {
  return intake->DecreaseHP(damagePoint, attackType);
}

void PlayerController::RecieveCounter(combat::HurtCounterType, const combat::SharedDamage& args, float) {
  if (!isDead) intake->RecieveCounter(args);
}

void PlayerController::OnHooked(float duration) {
  if (isDead) return;
  dizzyConfig.actualDuration = duration;
  dizzyConfig.buff = nullptr;
  hsm.ChangeState("DizzyState", /*overwriteFlag=*/false);
}

void PlayerController::ChangePlayerFrozenState() {
  if (!isDead) intake->Freeze();
}

void PlayerController::SetPlayerInvicinble(float duration) { intake->SetInvincible(duration); }

// The thresholds must run from high to low, because the first one reached wins. With 0.5, 0.2 and
// 0, a fill of 0.3 misses the first and reaches the second, so the band is 1, which is Low. A fill
// below all of them keeps the previous band.
float PlayerController::HPFillAmount() {
  const float maxHp = Attribute(Key::Hp);
  if (maxHp == 0 || std::isnan(hp / maxHp)) return 0;
  const float fill = Clamp01(hp / maxHp);
  const std::vector<float>& thresholds = attributeConfig.hpEventPoint;
  const auto reached = std::ranges::find_if(thresholds, [fill](float threshold) { return fill >= threshold; });
  if (reached != thresholds.end()) {
    const auto band = reached - thresholds.begin();
    // The index serves both as the HpState value and as the place in animationSpeed, so there may
    // be at most three thresholds, and no fewer speeds than thresholds.
    SetProperty(currentHpState, static_cast<HpState>(band), "CurrentHpState");
    SetProperty(hpAnimationSpeed, attributeConfig.animationSpeed.at(band), "HpAnimationSpeed");
  }
  return fill;
}

std::string PlayerController::HpText() const { return OutOf(hp, Attribute(Key::Hp)); }

std::string PlayerController::EnergyText() const { return OutOf(energy, maxEnergy); }

}  // namespace player
