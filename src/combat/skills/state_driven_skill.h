#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "combat/skills/base_skill.h"
#include "engine/scene/component.h"

namespace combat {

/// The base of the skills that are objects of their own (blades, summons, bombs), instantiated under the skill
/// controller. It supplies the idle and cool-down states; a concrete skill adds its own in PushStates, and its take
/// begins the cast in its first state (BeginCast). Its last state changes to "CoolDownState".
class BaseStateDrivenSkill : public Component, public BaseSkill {
 public:
  static void Describe(Type<BaseStateDrivenSkill>& type);

  BaseStateDrivenSkill();
  ~BaseStateDrivenSkill() override;

  void SetDuration(float value) override;

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  /// Also destroys the skill's object.
  void Release() override;
  /// Pays and records the use, unless a seal forbids it; it does not change the state.
  void TakeSkill() override;
  /// Back to idle at the next step, whatever runs.
  bool ResetSkill() override;

  /// The damage of one use without any payment: what the FellingAxe rune would make of it.
  float RealGetDamagePoint() const;

 protected:
  /// The take of a skill that begins in one state: it is taken as every skill is, and when the input was accepted the
  /// cast's damage goes to `damagePoint` (when there is one) and the skill begins in `state`. Answers whether it began.
  bool BeginCast(std::string_view state, float* damagePoint = nullptr);
  /// Adds the idle and the cool-down state; a concrete skill calls this first and then adds its own.
  virtual void PushStates(OwnedStates& states);

  /// Played when the skill is taken.
  std::string audioSourceName;
};

}  // namespace combat
