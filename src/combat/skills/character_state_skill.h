#pragma once

#include <memory>
#include <string>

#include "combat/skills/skill.h"
#include "engine/assets/asset.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "foundation/time/timer.h"

namespace combat {

/// The base of the skills whose effect is a state of the player: a special attack, a roll, invisibility. The asset
/// under "Skill/" is the skill itself, one per asset. It keeps the model, costs, cool-down and damage terms, and runs
/// idle, skill taking and cool-down. A concrete skill calls the base's TakeSkill first and acts only when
/// `inputCheckResult` is then true; its CanTakeSkill asks the base's first.
class BaseCharacterStateSkill : public Asset, public ISkill {
 public:
  static void Describe(Type<BaseCharacterStateSkill>& type);

  BaseCharacterStateSkill();
  ~BaseCharacterStateSkill() override;

  /// Writing does nothing: the running time is the asset's.
  float Duration() const override;
  void SetDuration(float) override {}
  float CoolDownTime() const override;
  void SetCoolDownTime(float value) override;
  const std::shared_ptr<SkillDataModel>& Model() const override { return model; }

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  void OnUpdate() override;
  /// Also unloads the asset, so that it is next found as authored.
  void Release() override;
  /// Idle, affordable, and input on.
  virtual bool CanTakeSkill();
  /// Pays, records the use and starts the skill-taking state, unless a seal forbids it.
  void TakeSkill() override;
  void CancelSkill() override {}
  bool ResetSkill() override;
  void NotifyAttrributeChanged() override;

  /// The damage of one use. With the FellingAxe rune it may take health, so call it once per use.
  float GetDamagePoint();
  float EnergyCost() const { return energyCost; }
  std::string CurrentStateName() const { return hsm.CurrentStateName(); }

 protected:
  class IdleState;
  class SkillTakingState;
  class CoolDownState;

  /// When the skill-taking state ends, by its time or by a reset.
  virtual void OnSkillOver() {}
  /// Builds the model, costs and damage terms.
  virtual void InitializeModel(const std::shared_ptr<data::SkillItemModel>& itemModel);
  /// Sets `inputCheckResult`.
  void CheckInputValid();
  /// Also shows it on the model.
  void SetEnergyCost(float value);
  /// Null outside a run.
  static Ref<player::PlayerController> Player();
  /// The player's object, as the sender of the skill's hits.
  static Ref<SceneObject> PlayerObject();
  virtual bool IsRollSkill() const { return false; }

  /// The skill-taking state's length; the item's "SkillTime" replaces it when not 0.
  float stateDuration = 0;
  bool enableDebug = false;
  /// Played when the skill is taken.
  std::string audioName;
  /// The share of the player's "DamagePoint" in the skill's damage.
  float damageScale = 0;
  /// 0.25 adds a quarter.
  float damageTotalIncreaseScale = 0;
  float baseDamage = 0;
  std::shared_ptr<SkillDataModel> model;
  HierarchicalStateMachine hsm{this};
  float energyCost = 0;
  bool inputCheckResult = false;
  /// Before the percentage reduction.
  float cdTime = 0;
  /// Before the critical-hit discount.
  float baseEnergyCost = 0;

 private:
  void CriticalTimesChanged();
};

/// Ready to be taken.
class BaseCharacterStateSkill::IdleState : public State<BaseCharacterStateSkill> {
 public:
  using State::State;
};

/// The player is busy with the skill.
class BaseCharacterStateSkill::SkillTakingState : public State<BaseCharacterStateSkill> {
 public:
  SkillTakingState(BaseCharacterStateSkill& owner, HierarchicalStateMachine& hsm);
  void OnEnter() override { timer.Reset(); }
  void OnUpdate() override;
  void OnExit() override { owner->OnSkillOver(); }

 private:
  Timer timer;
};

/// Counts the cool-down down on the model.
class BaseCharacterStateSkill::CoolDownState : public State<BaseCharacterStateSkill> {
 public:
  using State::State;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  Timer timer;
};

}  // namespace combat
