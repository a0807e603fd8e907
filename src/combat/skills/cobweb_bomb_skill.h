#pragma once

#include "combat/skills/state_driven_skill.h"

namespace combat {

/// A skill card: the hero throws a web bomb ahead, which bursts after a while and slows what it hits for the item's
/// "SkillTime".
class CobwebBombSkill : public BaseStateDrivenSkill {
 public:
  static void Describe(Type<CobwebBombSkill>& type);

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void TakeSkill() override;
  /// A throw that has not left the hand is dropped.
  void CancelSkill() override;
  void Shoot();

 protected:
  void PushStates(OwnedStates& states) override;

 private:
  class ShootState;

  Ref<SceneObject> bullet;
  float takeSkillDuration = 0.6f;
  float shootPoint = 0.3f;
  /// In the skill's own space, which is the hero's.
  Vec3 shootOffset{0, 1.2f, 0.5f};
  float targetDistance = 5;
  float fallAcceleration = -20;
  float angle = 45;
  float slowSpeedScale = -1.5f;
  float slowSpeedDuration = 50;
};

}  // namespace combat
