/*
 * Checks the panel where the player picks a difficulty: what is unlocked, what is shown and what
 * is handed over on entering. Open writes the player's clears into the offline game, pushes them,
 * and only then spawns the view model and opens its panel over the square. The tests act through
 * bound commands, whose CanExecute carries the locks.
 */
#include "data/records/state_message.h"
#include "foundation/binding/model/command.h"
#include "game_support/game_test.h"
#include "screens/meta/hub/select_level_difficulty_view_model.h"
#include "server/game/offline_game.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {
namespace {

using Difficulty = SelectLevelDifficultyViewModel::LevelDifficulty;

class SelectLevelDifficultyTest : public foundation::GameTest {
 protected:
  // Each pair is a difficulty's name and how often it was cleared. An empty list stands for a new
  // player.
  void Open(std::initializer_list<std::pair<const char*, int>> clears) {
    for (const auto& [name, count] : clears) {
      auto level = std::make_shared<data::LevelState>();
      level->SetItemID(name);
      level->SetClearCount(count);
      Game().state->LevelItems().TryAdd(name, level);
    }
    PushAll();
    Spawn(R"({"/UI": {
      "base": "Shell/Root", "/ViewModels": {"SelectLevelDifficultyViewModel": {}},
      "/#Panels": {"ScreenManagerEx": {"startState": "Square"}, "/Square": {"base": "Shell/Page"}, "/SelectLevelDifficultyPanel": {"base": "Shell/Page"}}
    }})");
    Step(2);
    shell::ScreenManagerEx::Instance()->PushState("SelectLevelDifficultyPanel");
    Step();
  }
  static SelectLevelDifficultyViewModel& Panel() { return *SelectLevelDifficultyViewModel::Instance(); }
  // Tells whether the command could run. A locked choice returns false and is not executed, so the
  // selection stays as it was.
  static bool Run(const char* command) {
    const auto relay = Value(SelectLevelDifficultyViewModel::Instance()).Get(command).As<std::shared_ptr<ICommand>>();
    if (!relay->CanExecute()) return false;
    relay->Execute();
    return true;
  }
};

TEST_F(SelectLevelDifficultyTest, ANewPlayerCanOnlyChooseNormal) {
  Open({});
  EXPECT_EQ(Panel().GamePlus(), 1);
  EXPECT_FALSE(Panel().UnlockedRarity());
  EXPECT_FALSE(Panel().UnlockedLegend());
  EXPECT_FALSE(Run("SelectRarity"));
  EXPECT_FALSE(Run("SelectLegend"));
  EXPECT_EQ(Panel().SelectedDifficulty(), Difficulty::Normal);
  EXPECT_FALSE(Panel().VertifyEnterSelectPanel());
}

TEST_F(SelectLevelDifficultyTest, EachClearOpensTheNextDifficultyAndCountsTheDescent) {
  Open({{"Normal", 2}});
  // The count is that of the coming descent, one more than the clears: 2 clears of Normal make
  // this the third.
  EXPECT_EQ(Panel().GamePlus(), 3);
  EXPECT_TRUE(Panel().UnlockedRarity());
  EXPECT_FALSE(Panel().UnlockedLegend());
  int notices = 0;
  Object listener;
  Panel().PropertyChanged.Add(&listener, [&] { ++notices; });
  // The command can run even though Normal is already selected, so it returns true while the
  // notice count stays at 0.
  EXPECT_TRUE(Run("SelectNomal"));
  EXPECT_EQ(notices, 0) << "choosing what is chosen changes nothing";
  EXPECT_TRUE(Run("SelectRarity"));
  EXPECT_EQ(Panel().SelectedDifficulty(), Difficulty::Rarity);
  // The number follows the selected difficulty. Rarity has no clears yet, so it falls from 3 back
  // to 1.
  EXPECT_EQ(Panel().GamePlus(), 1);
}

TEST_F(SelectLevelDifficultyTest, ItShowsTheAdditionsAsWholePercentages) {
  Open({});
  EXPECT_EQ(Panel().NormalHPAddition(), "0%");
  EXPECT_EQ(Panel().RarityHPAddition(), "60%");
  EXPECT_EQ(Panel().LegendAttackAddition(), "90%");
}

TEST_F(SelectLevelDifficultyTest, EnteringClosesThePanelAndHandsOverTheChosenName) {
  // One clear of Normal is enough to open Rarity, which the second half of the test chooses.
  Open({{"Normal", 1}});
  ASSERT_TRUE(Run("EnterCommand"));
  EXPECT_EQ(shell::ScreenManagerEx::Instance()->GetPeekStateName(), "Square") << "with no one listening it only closes";

  shell::ScreenManagerEx::Instance()->PushState("SelectLevelDifficultyPanel");
  Step();
  // Collected in a list, so the comparison below also fails if the choice is handed over twice.
  std::vector<std::string> chosen;
  Object listener;
  Panel().enterGameAction.Add(&listener, [&](const std::string& name) { chosen.push_back(name); });
  Run("SelectRarity");
  Run("EnterCommand");
  EXPECT_EQ(chosen, std::vector<std::string>{"Rarity"});
  EXPECT_EQ(shell::ScreenManagerEx::Instance()->GetPeekStateName(), "Square");
}

}  // namespace
}  // namespace screens
