#pragma once

#include <memory>
#include <string>

#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/model/cues.h"
#include "foundation/binding/model/model_wrapper.h"

namespace combat {

/// What a skill button shows of its skill: the icon, the cool-down fill and countdown, whether it is ready and what it
/// costs; and the command by which the button takes it. Each loaded skill owns one.
class SkillDataModel : public BindableObject {
 public:
  static void Describe(Type<SkillDataModel>& type);

  /// The skill item's id; empty for a skill without an item.
  std::string ItemID;

  const AnimatorTrigger& CoolDownTrigger() const { return coolDownTrigger; }
  bool CoolingDown() const { return coolingDown; }
  void SetCoolingDown(bool value) { SetProperty(coolingDown, value); }
  /// Ready to be taken.
  bool IsCoolDown() const { return isCoolDown; }
  void SetIsCoolDown(bool value) { SetProperty(isCoolDown, value); }
  float CoolDownTime() const { return coolDownTime; }
  void SetCoolDownTime(float value) { SetProperty(coolDownTime, value); }
  float NormDuration() const { return normDuration; }
  void SetNormDuration(float value) { SetProperty(normDuration, value); }
  /// 1 as the cool-down starts, 0 once the skill is ready.
  float NormCoolDown() const { return normCoolDown; }
  void SetNormCoolDown(float value) { SetProperty(normCoolDown, value); }
  float Duration() const { return duration; }
  void SetDuration(float value) { SetProperty(duration, value); }
  const std::string& IconName() const { return iconName; }
  void SetIconName(std::string value) { SetProperty(iconName, std::move(value)); }
  /// Whole seconds of cool-down left.
  int CountDownNumber() const { return countDownNumber; }
  void SetCountDownNumber(int value) { SetProperty(countDownNumber, value); }
  const std::shared_ptr<ICommand>& TakeSkillCommand() const { return takeSkillCommand; }
  void SetTakeSkillCommand(std::shared_ptr<ICommand> value) { SetProperty(takeSkillCommand, std::move(value)); }
  /// The energy that taking it costs now, in whole points, for the button's label.
  int EnergyCost() const { return energyCost; }
  void SetEnergyCost(int value) { SetProperty(energyCost, value); }

  /// Cues the "ready" animation.
  void FireCoolDownTrigger() const { coolDownTrigger.SetTrigger(); }

 private:
  std::string iconName;
  float duration = 0;
  float coolDownTime = 0;
  float normDuration = 0;
  float normCoolDown = 0;
  int countDownNumber = 0;
  bool isCoolDown = false;
  bool coolingDown = false;
  int energyCost = 0;
  AnimatorTrigger coolDownTrigger;
  std::shared_ptr<ICommand> takeSkillCommand;
};

/// A skill slot's fixed face for the HUD: it forwards whichever skill model the slot holds, or a bare one while the
/// slot is empty, so that bindings survive a change of skill.
using SkillDataModelWrapper = ModelWrapper<SkillDataModel>;

/// Talent values of the heroes' special skills. The skills read their talents from the player's attributes instead.
struct SpecialSkillTalentAttributeConfig {
  static void Describe(Type<SpecialSkillTalentAttributeConfig>& type);

  float BladeCycloneSkillLV1Speed = 0;
  float BladeCycloneSkillLV1DamageInterval = 0;
  float BladeCycloneSkillLV2Count = 0;
  float BladeCycloneSkillLV2DamageScale = 0;
  float BladeCycloneSkillLV3Wide = 0;
  float BladeCycloneSkillLV3Speed = 0;
  float BladeCycloneSkillLV3DamageInterval = 0;
  float BladeCycloneSkillLV4Count = 0;
  float BladeCycloneSkillLV4DamageScale = 0;
  float EnergyBallsShootSkillLV1BallCount = 0;
  float EnergyBallsShootSkillLV2BallCount = 0;
  float EnergyBallsShootSkillLV2EnergyCost = 0;
  float EnergyBallsShootSkillLV2CoolDown = 0;
  float EnergyBallsShootSkillLV3ExtalBall = 0;
  float MissilePassiveSkillPropability = 0;
  float MissilePassiveSkillRecoverHp = 0;
  float MissileSkillLV1RecoverHpPoint = 0;
  float MissileSkillLV2AddDebuffProb = 0;
  float MissileSkillLV3FireDuration = 0;
  float PirateSkillLV1ScaleDamage = 0;
  float PirateSkillLV2RecoverMp = 0;
  float PirateSkillLV3Probability = 0;
  float PirateSkillLV4ScaleDamage = 0;
};

}  // namespace combat
