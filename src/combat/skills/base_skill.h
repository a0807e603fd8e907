#pragma once

#include <memory>
#include <optional>
#include <string>

#include "combat/skills/skill.h"
#include "combat/skills/skill_terms.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "foundation/time/timer.h"

namespace combat {

/// What every skill base shares, whether the skill is an asset or an object of its own: the model and its take
/// command, the costs, cool-down and damage terms, the seal test and the payment, and the idle and cool-down states.
/// The bases add how the skill is held and released and what taking it starts.
class BaseSkill : public ISkill {
 public:
  static constexpr char IdleStateName[] = "IdleState";

  ~BaseSkill() override;

  float Duration() const override;
  float CoolDownTime() const override;
  void SetCoolDownTime(float value) override;
  const std::shared_ptr<SkillDataModel>& Model() const override { return model; }

  void OnUpdate() override;
  /// Idle, affordable, and input on.
  virtual bool CanTakeSkill();
  void CancelSkill() override {}
  void NotifyAttrributeChanged() override;

  /// The damage of one use. With the FellingAxe rune it may take health, so call it once per use.
  float GetDamagePoint();
  float EnergyCost() const { return energyCost; }
  std::string CurrentStateName() const { return hsm.CurrentStateName(); }

 protected:
  class IdleState;
  class CoolDownState;

  /// `self` is the skill as an object, which owns the state machine.
  explicit BaseSkill(Object& self);

  /// Builds the model, its take command, and the costs, cool-down and damage terms: from the skill item and the
  /// player when there are both, else from the stored values. Listens to the critical counter from then on. Answers
  /// what the item gave.
  std::optional<skill_terms::ItemTerms> BuildModel(const std::shared_ptr<data::SkillItemModel>& itemModel);
  /// Starts the state machine in the idle state.
  void StartStates(OwnedStates states);
  /// Stops listening to the critical counter; a base calls it when the skill is released.
  void StopListening();
  /// Sets `inputCheckResult`; when the seals allow, pays and records the use and plays `audio`.
  bool CheckAndPay(const std::string& audio);
  /// Shows the skill ready and returns to idle at the next step.
  void BackToIdle();
  /// Sets `inputCheckResult`.
  void CheckInputValid();
  /// Also shows it on the model.
  void SetEnergyCost(float value);
  /// Before any rune.
  float PlainDamage() const;
  /// Null outside a run.
  static Ref<player::PlayerController> Player();
  /// The player's object, as the sender of the skill's hits.
  static Ref<SceneObject> PlayerObject();
  /// The roll is sealed on its own, is no combo and takes no critical discount.
  virtual bool IsRollSkill() const { return false; }

  bool enableDebug = false;
  float energyCost = 0;
  std::shared_ptr<SkillDataModel> model;
  HierarchicalStateMachine hsm;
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
class BaseSkill::IdleState : public State<BaseSkill> {
 public:
  using State::State;
};

/// Counts the cool-down down on the model.
class BaseSkill::CoolDownState : public State<BaseSkill> {
 public:
  using State::State;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  Timer timer;
};

}  // namespace combat
