#pragma once

#include <memory>
#include <string>

#include "combat/skills/base_skill.h"
#include "engine/assets/asset.h"

namespace combat {

/// The base of the skills whose effect is a state of the player: a special attack, a roll, invisibility. The asset
/// under "Skill/" is the skill itself, one per asset. Besides what every skill shares, it runs the skill-taking state
/// between idle and cool-down. A concrete skill calls the base's TakeSkill first and acts only when
/// `inputCheckResult` is then true; its CanTakeSkill asks the base's first.
class BaseCharacterStateSkill : public Asset, public BaseSkill {
 public:
  static void Describe(Type<BaseCharacterStateSkill>& type);

  BaseCharacterStateSkill();
  ~BaseCharacterStateSkill() override;

  /// Writing does nothing: the running time is the asset's.
  void SetDuration(float) override {}

  void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) override;
  /// Also unloads the asset, so that it is next found as authored.
  void Release() override;
  /// Pays, records the use and starts the skill-taking state, unless a seal forbids it.
  void TakeSkill() override;
  /// Only a skill that is not ready.
  bool ResetSkill() override;

 protected:
  class SkillTakingState;

  /// When the skill-taking state ends, by its time or by a reset.
  virtual void OnSkillOver() {}
  /// Builds the model, costs and damage terms.
  virtual void InitializeModel(const std::shared_ptr<data::SkillItemModel>& itemModel);

  /// The skill-taking state's length; the item's "SkillTime" replaces it when not 0.
  float stateDuration = 0;
  /// Played when the skill is taken.
  std::string audioName;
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

}  // namespace combat
