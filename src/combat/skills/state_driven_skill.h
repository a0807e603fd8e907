#pragma once

#include <memory>
#include <string>

#include "combat/skills/skill.h"
#include "engine/scene/component.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "foundation/time/timer.h"

namespace combat {

/// The base of the skills that are objects of their own (blades, summons, bombs), instantiated under the skill
/// controller. It supplies the idle and cool-down states; a concrete skill adds its own in PushStates, and after the
/// base's TakeSkill, when `inputCheckResult` is true, changes to its first state. Its last state changes to
/// "CoolDownState".
class BaseStateDrivenSkill : public Component, public ISkill {
 public:
  static constexpr char IdleStateName[] = "IdleState";

  static void Describe(Type<BaseStateDrivenSkill>& type);

  BaseStateDrivenSkill();
  ~BaseStateDrivenSkill() override;

  float Duration() const override;
  void SetDuration(float value) override;
  float CoolDownTime() const override;
  void SetCoolDownTime(float value) override;
  const std::shared_ptr<SkillDataModel>& Model() const override { return model; }

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void OnUpdate() override;
  /// Also destroys the skill's object.
  void Release() override;
  /// Idle, affordable, and input on.
  virtual bool CanTakeSkill();
  /// Pays and records the use, unless a seal forbids it; it does not change the state.
  void TakeSkill() override;
  void CancelSkill() override {}
  /// Back to idle at the next step, whatever runs.
  bool ResetSkill() override;
  void NotifyAttrributeChanged() override;

  /// The damage of one use. With the FellingAxe rune it may take health, so call it once per use.
  float GetDamagePoint();
  /// The same without any payment: what the FellingAxe rune would make of it.
  float RealGetDamagePoint() const;
  float EnergyCost() const { return energyCost; }
  std::string CurrentStateName() const { return hsm.CurrentStateName(); }

 protected:
  class IdleState;
  class CoolDownState;

  /// Adds the idle and the cool-down state; a concrete skill calls this first and then adds its own.
  virtual void PushStates(OwnedStates& states);
  /// Sets `inputCheckResult`.
  void CheckInputValid();
  /// Also shows it on the model.
  void SetEnergyCost(float value);
  /// Null outside a run.
  static Ref<player::PlayerController> Player();
  /// The player's object, as the sender of the skill's hits.
  static Ref<SceneObject> PlayerObject();

  bool enableDebug = false;
  /// Played when the skill is taken.
  std::string audioSourceName;
  float energyCost = 0;
  std::shared_ptr<SkillDataModel> model;
  HierarchicalStateMachine hsm{this};
  bool inputCheckResult = false;
  /// The share of the player's "DamagePoint" in the skill's damage.
  float damageScale = 0;
  /// 0.25 adds a quarter.
  float damageTotalIncreaseScale = 0;
  float baseDamage = 0;
  /// Before the percentage reduction.
  float cdTime = 0;
  /// Before the critical-hit discount.
  float baseEnergyCost = 0;

 private:
  void CriticalTimesChanged();
};

/// Ready to be taken.
class BaseStateDrivenSkill::IdleState : public State<BaseStateDrivenSkill> {
 public:
  using State::State;
};

/// Counts the cool-down down on the model.
class BaseStateDrivenSkill::CoolDownState : public State<BaseStateDrivenSkill> {
 public:
  using State::State;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  Timer timer;
};

}  // namespace combat
