/*
 * Registers the skill model that the HUD binds to, and lists the properties and talent fields
 * through which these two types are reached by name.
 */
#include "combat/skills/skill_data_model.h"

namespace combat {

REGISTER_TYPE(SkillDataModel, BindableObject);

void SkillDataModel::Describe(Type<SkillDataModel>& type) {
  using T = SkillDataModel;
  // ItemID is left out: it is a plain member without SetProperty, read directly by code such as
  // PayAndRecord. A new bindable property needs its getter listed here and a setter that goes
  // through SetProperty.
  type.Getters<&T::CoolDownTrigger, &T::CoolingDown, &T::IsCoolDown, &T::CoolDownTime, &T::NormDuration,
               &T::NormCoolDown, &T::Duration, &T::IconName, &T::CountDownNumber, &T::TakeSkillCommand,
               &T::EnergyCost>();
}

// Covers plain data only: the members start at 0, and nothing here checks their ranges.
void SpecialSkillTalentAttributeConfig::Describe(Type<SpecialSkillTalentAttributeConfig>& type) {
  using T = SpecialSkillTalentAttributeConfig;
  type.Fields<&T::BladeCycloneSkillLV1Speed, &T::BladeCycloneSkillLV1DamageInterval, &T::BladeCycloneSkillLV2Count,
              &T::BladeCycloneSkillLV2DamageScale, &T::BladeCycloneSkillLV3Wide, &T::BladeCycloneSkillLV3Speed,
              &T::BladeCycloneSkillLV3DamageInterval, &T::BladeCycloneSkillLV4Count,
              &T::BladeCycloneSkillLV4DamageScale, &T::EnergyBallsShootSkillLV1BallCount,
              &T::EnergyBallsShootSkillLV2BallCount, &T::EnergyBallsShootSkillLV2EnergyCost,
              &T::EnergyBallsShootSkillLV2CoolDown, &T::EnergyBallsShootSkillLV3ExtalBall,
              &T::MissilePassiveSkillPropability, &T::MissilePassiveSkillRecoverHp, &T::MissileSkillLV1RecoverHpPoint,
              &T::MissileSkillLV2AddDebuffProb, &T::MissileSkillLV3FireDuration, &T::PirateSkillLV1ScaleDamage,
              &T::PirateSkillLV2RecoverMp, &T::PirateSkillLV3Probability, &T::PirateSkillLV4ScaleDamage>();
}

}  // namespace combat
