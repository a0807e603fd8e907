#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/skills/proxy_initialize.h"
#include "combat/skills/skill.h"
#include "combat/skills/skill_data_model.h"
#include "foundation/singletons.h"
#include "foundation/time/timer.h"

namespace combat {

class BaseCharacterStateSkill;
class BaseStateDrivenSkill;

/// The player's four skill slots in a run: it loads each slot's skill from its row, takes a skill when its button is
/// pressed, steps the skills, offers each slot's model to the HUD, counts quick successions of skills for the Hourglass
/// rune, and counts the critical hits by which the blade cyclone's passive makes skills cheaper.
class SkillController final : public BindableBehaviour,
                              public SceneSingleton<SkillController>,
                              public IProxyInitialize {
 public:
  /// Where skill assets and templates lie.
  static constexpr char SkillPath[] = "Skill/";
  static constexpr char BindName[] = "SkillController";

  static void Describe(Type<SkillController>& type);

  /// Fills the four slots, once the hero is dressed.
  void Initialize() override;
  /// Loads the skill of that id into the slot; an empty id empties it.
  void ChangeSkill(std::string_view skillID, SkillPosition position);
  /// Null when the slot is empty.
  Ref<ISkill> Skill(SkillPosition position) const;

  /// The skill asset at path + name, or null.
  static std::shared_ptr<BaseCharacterStateSkill> GetScriptableSkill(std::string_view name,
                                                                     std::string_view path = SkillPath);
  /// The skill template at path + name, or null.
  static Ref<BaseStateDrivenSkill> GetSkillTemplate(std::string_view name, std::string_view path = SkillPath);

  /// A skill other than the roll has been taken.
  void AddTakeSkillCount();
  /// Stops the three skills, but not the roll.
  void CancelSkill();
  /// Ends every cool-down.
  void ResetAllSkill();
  /// Ends the cool-down of the first, second or third skill, and tells whether it is ready; true for an empty slot
  /// and for any other position.
  bool ResetSkill(SkillPosition position);
  /// The player's attribute sums have changed; the roll does not care.
  void NotifyAttrributeChanged();

  const SkillDataModelWrapper& SkillModel() const { return skillModel; }
  const SkillDataModelWrapper& SecondSkillModel() const { return secondSkillModel; }
  const SkillDataModelWrapper& ThirdSkillModel() const { return thirdSkillModel; }
  const SkillDataModelWrapper& RollSkillModel() const { return rollSkillModel; }

  /// Critical hits since the last skill. Writing counts only while the blade cyclone's passive is learnt.
  int CriticalTimes() const { return criticalTimes; }
  void SetCriticalTimes(int value);
  /// The percentage by which the passive has lowered skill costs.
  int BladeCyclnePassiveEnergyCost() const;
  bool PassiveEnergyCostHintActive() const;
  bool BladeCyclnePassiveActive() const { return bladeCyclnePassiveActive; }
  float BladeCycloneSkillCostRatio() const { return bladeCycloneSkillCostRatio; }
  float BladeCycloneSkillMinCost() const { return bladeCycloneSkillMinCost; }
  /// The discounted cost of a skill whose cost is `baseCost`.
  float DiscountedCost(float baseCost) const;
  /// Skills taken within the current combo window.
  int SkillComboCount() const { return skillComboCount; }

  /// Raised when the critical counter changes.
  Event<> CriticalTimesChanged;

  /// The player (set in content).
  Ref<player::PlayerController> owner;
  /// The first, second and third skill when the hero does not take its loadout from the player's records.
  std::vector<std::string> debugSkillName;
  std::string rollSkillName;

 private:
  struct Slot {
    Ref<ISkill> skill;
    /// Keeps an asset skill; null for a component, which its object keeps.
    std::shared_ptr<Object> share;
  };

  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;

  void LoadSkill(std::string_view skillID, Slot& slot, SkillDataModelWrapper& model);
  std::shared_ptr<data::SkillItemModel> FindItemModel(std::string_view skillID) const;
  Slot& SlotAt(SkillPosition position);
  const Slot& SlotAt(SkillPosition position) const;
  SkillDataModelWrapper& ModelAt(SkillPosition position);
  void HandleInput();
  void Take(const SkillDataModelWrapper& model);

  /// The window in which skills count as one combo.
  float skillComboTime = 2;
  /// Skills within the window that fire the Hourglass rune.
  int addRuneSkillTimes = 1;
  /// The least time between two firings of it.
  float comboCD = 0;
  float bladeCycloneSkillCostRatio = 0.94f;
  float bladeCycloneSkillMinCost = 3;
  bool enableDebug = false;

  float lastApplyCombo = 0;
  bool bladeCyclnePassiveActive = false;
  int criticalTimes = 0;
  Timer timer;
  int skillComboCount = 0;
  Slot rollSkillInstance;
  Slot skillInstance;
  Slot secondSkillInstance;
  Slot thirdSkillInstance;
  SkillDataModelWrapper rollSkillModel;
  SkillDataModelWrapper skillModel;
  SkillDataModelWrapper secondSkillModel;
  SkillDataModelWrapper thirdSkillModel;
};

/// Holds the one passive skill that the first slot's skill may carry, and hands it the player's passive triggers.
class PassiveSkillController final : public Component, public SceneSingleton<PassiveSkillController> {
 public:
  static void Describe(Type<PassiveSkillController>& type);

  /// Releases the passive held before; null is ignored.
  void SetPassiveSkill(const Ref<IPassiveSkill>& skill);
  const Ref<IPassiveSkill>& PassiveSkill() const { return skill; }
  /// Tells whether the held passive answers that condition and has acted.
  bool Apply(std::string_view conditionID, const SharedDamage& args = nullptr);

 private:
  Ref<IPassiveSkill> skill;
};

}  // namespace combat
