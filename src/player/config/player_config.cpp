/*
 * Registers the tuned fields of the player's records with the type system, one list for each
 * record, and joins them in PlayerConfig. Fields that the game writes while it runs are left out
 * of the lists. A new tuned field therefore needs an entry here, and a new run-time field needs
 * none.
 */
#include "player/config/player_config.h"

#include "combat/attacks/attack_box.h"
#include "engine/render/material.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/time/time_controller.h"

namespace player {

void SideStepConfig::Describe(Type<SideStepConfig>& type) {
  using T = SideStepConfig;
  // The roll and the backward jump each have their own record of this type. The unlisted
  // `invincible` of either one makes DamageIntake refuse ordinary hits.
  type.Fields<&T::duration, &T::dashSpeedCurve, &T::dashSpeed, &T::acceptInputPoint, &T::fx, &T::invincibleRange,
              &T::effect>();
}

void AttributeConfig::Describe(Type<AttributeConfig>& type) {
  using T = AttributeConfig;
  // `hpEventPoint` and `animationSpeed` run in parallel, one entry for each HpState, so they must
  // be kept equally long. `invincibleTime` is the pause that DamageIntake starts after a hit it
  // has not refused outright.
  type.Fields<&T::inputTTL, &T::speedAspect, &T::moveSpeed, &T::initEnergy, &T::initHp, &T::holdShieldSpeed,
              &T::energyRecoverSpeed, &T::attackMinEnergy, &T::autoRotateSpeed, &T::fallSpeed, &T::invincibleTime,
              &T::lowHpPoint, &T::hpEventPoint, &T::animationSpeed, &T::disableBulletRecover, &T::transientTime,
              &T::transientAdditionSpeed, &T::shiled, &T::backPoint, &T::handPoint, &T::recoverHp, &T::recoverEnergy>();
}

void ShieldAttackConfig::Describe(Type<ShieldAttackConfig>& type) {
  using T = ShieldAttackConfig;
  // `damageFx` appears when a guard breaks, `fxDistance` away from the player's centre point on
  // the side of the attacker.
  type.Fields<&T::shieldAttackDuration, &T::validAttackRange, &T::startDefense, &T::defenseState, &T::moveDefense,
              &T::shieldAttackEnergy, &T::holdShieldEnergy, &T::fx, &T::defendFx, &T::attackDuration,
              &T::attackTimeScale, &T::attackCameraEffect, &T::fxCenterPoint, &T::fxDistance, &T::damageFx,
              &T::attackBoxFx, &T::moveCurve, &T::handEffect, &T::handInFx, &T::handOutPoint>();
}

void AttackChargeConfig::Describe(Type<AttackChargeConfig>& type) {
  using T = AttackChargeConfig;
  // `stageDuration` is one entry shorter than the other lists: three stages take three times but
  // four damage points, because the others also have an entry for no stage.
  type.Fields<&T::stageDuration, &T::stageDamagePoint, &T::changeFx, &T::holdFx, &T::releaseFx, &T::shakeEffects,
              &T::releasePoint, &T::chargeFx>();
}

void HurtConfig::Describe(Type<HurtConfig>& type) {
  using T = HurtConfig;
  // The direction and the extra scale of a stagger are not listed, since DamageIntake writes them
  // just before it enters HurtState. `ignoreDamageFx` is shown when a hit is resisted or weakened.
  type.Fields<&T::duration, &T::curve, &T::distanceScale, &T::ignoreDamageFx, &T::knockDownCurve, &T::knockDownScale,
              &T::knockBackTime, &T::knockDownDuration>();
}

void PickItemConfig::Describe(Type<PickItemConfig>& type) {
  using T = PickItemConfig;
  type.Fields<&T::prepareDuration, &T::loopDuration, &T::endDuration, &T::pickItemOffset, &T::topFx, &T::audioName>();
}

void LevelUpConfig::Describe(Type<LevelUpConfig>& type) {
  using T = LevelUpConfig;
  type.Fields<&T::duration, &T::attackRange, &T::attackBox, &T::effectConfigs>();
}

void ReviveConfig::Describe(Type<ReviveConfig>& type) {
  using T = ReviveConfig;
  // `overrideHp` is not listed and starts at 0, which means a revival at full health.
  type.Fields<&T::duration, &T::invicinbleTime, &T::attackRange, &T::attackBox, &T::effectConfigs>();
}

void DeadConfig::Describe(Type<DeadConfig>& type) {
  using T = DeadConfig;
  type.Fields<&T::deadDuration, &T::weakFxPoint, &T::weakFx, &T::debugRevieTime, &T::deadDownTime>();
}

void DizzyConfig::Describe(Type<DizzyConfig>& type) {
  using T = DizzyConfig;
  // `duration` is only the tuned length of the stun after a counter. The length in force is
  // `actualDuration`, which DamageIntake copies from here for a counter and from the buff for a
  // stunning hit.
  type.Fields<&T::preDizzy, &T::curve, &T::distanceScale, &T::duration, &T::dizzyFx>();
}

void InvisibleConfig::Describe(Type<InvisibleConfig>& type) {
  using T = InvisibleConfig;
  type.Fields<&T::prepareDuration, &T::changeMaterialTime, &T::targetMaterial, &T::prepareEffect>();
}

void BoostAttackConfig::Describe(Type<BoostAttackConfig>& type) {
  using T = BoostAttackConfig;
  type.Fields<&T::duration, &T::moveDistance, &T::moveCurve, &T::attackBox, &T::effect>();
}

void BeamAttackConfig::Describe(Type<BeamAttackConfig>& type) {
  using T = BeamAttackConfig;
  type.Fields<&T::duration, &T::prepareDuration, &T::correctAngle, &T::detectRange, &T::targetLayer,
              &T::exitAnimationPoint, &T::attackBox, &T::effect>();
}

void FearConfig::Describe(Type<FearConfig>& type) {
  using T = FearConfig;
  // How long the fear lasts is not tuned here: DamageIntake takes it from the buff.
  type.Fields<&T::moveSpeed, &T::rotateSpeed, &T::randomRange>();
}

void ShootConfig::Describe(Type<ShootConfig>& type) {
  using T = ShootConfig;
  type.Fields<&T::prepareTime, &T::exitTime, &T::attackTime, &T::reloadTime, &T::idleTime, &T::autoRotateSpeed>();
}

void PlayerConfig::Describe(Type<PlayerConfig>& type) {
  using T = PlayerConfig;
  // The swings are registered through the base, so the player and a weapon template share one list
  // for them.
  type.Base<AttackSet>();
  // `frozenConfig` is left out, as both its fields are filled in when a freeze lands, and its type
  // has no Describe.
  type.Fields<&T::sideStepConfig, &T::rollBackConfig, &T::attributeConfig, &T::shieldAttackConfig, &T::shootConfig,
              &T::attackPattern, &T::chargeConfig, &T::hurtConfig, &T::pickItemConfig, &T::levelUpConfig,
              &T::reviveConfig, &T::deadConfig, &T::dizzyConfig, &T::invisibleConfig, &T::fearConfig, &T::boostConfig,
              &T::beamConfig>();
}

}  // namespace player
