/*
 * Holds the chosen difficulty, works out the unlocks and bonuses shown beside it, and raises the
 * choice by name to its listeners. The enumerators' names serve as keys to the clear records and
 * the data rows, so renaming one breaks those lookups. The choice goes back to Normal on enabling
 * and whenever the panel's menu state is entered.
 */
#include "screens/meta/hub/select_level_difficulty_view_model.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "engine/reflect/format.h"
#include "foundation/binding/model/command.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {

using T = SelectLevelDifficultyViewModel;

REGISTER_TYPE(SelectLevelDifficultyViewModel, BindableBehaviour);

void SelectLevelDifficultyViewModel::Describe(Type<SelectLevelDifficultyViewModel>& type) {
  DeclareSource(type);
  type.Getters<&T::SelectedDifficulty, &T::GamePlus, &T::UnlockedRarity, &T::UnlockedLegend, &T::NormalHPAddition,
               &T::RarityHPAddition, &T::LegendHPAddition, &T::NormalAttackAddition, &T::RarityAttackAddition,
               &T::LegendAttackAddition>();
  DeclareCommand<&T::SelectNomal>(type, "SelectNomal");
  // The second argument is the getter that allows the command, so Rarity and Legend stay shut
  // until their getter is true; Normal has no such condition.
  DeclareCommand<&T::SelectRarity, &T::UnlockedRarity>(type, "SelectRarity");
  DeclareCommand<&T::SelectLegend, &T::UnlockedLegend>(type, "SelectLegend");
  DeclareCommand<&T::EnterGame>(type, "EnterCommand");
}

void SelectLevelDifficultyViewModel::OnWake() {
  // Points at the bag's own dictionary, so later clears are seen without fetching it again. Until
  // this runs the pointer is null, which the lookups take as no record.
  levelStateItems = &data::BagManager::Instance().LevelStateDictionary();
}

void SelectLevelDifficultyViewModel::OnStart() {
  // It stays awake beside the panel, so the panel's opening stands for its own.
  shell::ScreenManagerEx::Instance()->RegisterStateEvent(shell::ScreenPanelsContainer::SelectLevelDifficultyMenu,
                                                         {this, &T::SelectNormalAnew}, {});
}

void SelectLevelDifficultyViewModel::OnEnable() { SelectNormalAnew(); }

// Does not go through Select, which returns early if Normal is already chosen and would leave
// gamePlus at its count from before the latest clear.
void SelectLevelDifficultyViewModel::SelectNormalAnew() {
  SetProperty(selectedDifficulty, LevelDifficulty::Normal, "SelectedDifficulty");
  SetProperty(gamePlus, CountGamePlus("Normal"), "GamePlus");
}

void SelectLevelDifficultyViewModel::Select(LevelDifficulty difficulty) {
  if (selectedDifficulty == difficulty) return;
  SetProperty(selectedDifficulty, difficulty, "SelectedDifficulty");
  SetProperty(gamePlus, CountGamePlus(std::string(EnumName(difficulty))), "GamePlus");
}

void SelectLevelDifficultyViewModel::EnterGame() {
  // Popped before the listeners run, so a state they push lands on the menu below and not on this
  // panel.
  shell::ScreenManagerEx::Instance()->PopState();
  if (enterGameAction.HasListeners()) enterGameAction.Raise(std::string(EnumName(selectedDifficulty)));
}

bool SelectLevelDifficultyViewModel::VertifyUnlockDifficulty(const std::string& name) const {
  const auto state = levelStateItems ? levelStateItems->GetOr(name) : nullptr;
  return state && state->ClearCount() > 0;
}

int SelectLevelDifficultyViewModel::CountGamePlus(const std::string& name) const {
  const auto state = levelStateItems ? levelStateItems->GetOr(name) : nullptr;
  // The number of the coming run: no record or 0 clears gives 1, and 3 clears give 4.
  return state ? state->ClearCount() + 1 : 1;
}

std::string SelectLevelDifficultyViewModel::Addition(const std::string& name, bool hp) const {
  const auto row = data::GameDataSet::Instance().GetLevelDifficultyData(name);
  const float value = row ? (hp ? row->HPAddition : row->AttackAddition) : 0;
  // P0 writes a fraction as a whole percentage, so 0.25 reads as 25 percent. A missing row reads
  // as 0 percent.
  return engine::Format("{0:P0}", value);
}

}  // namespace screens
