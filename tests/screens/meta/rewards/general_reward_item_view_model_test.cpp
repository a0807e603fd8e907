/*
 * Takes the reward box through one showing: the view model gets a reward, the box it names is
 * opened, its labels are read, and the exit command closes it.
 */
#include "screens/meta/rewards/general_reward_item_view_model.h"

#include "data/config/game_data_set.h"
#include "engine/ui/graphics/label.h"
#include "shell/boxes/message_box_manager.h"
#include "support/engine_test.h"

namespace screens {
namespace {

using RewardBoxTest = EngineTest;

TEST_F(RewardBoxTest, ItShowsTheRewardUntilItIsDismissed) {
  // This fixture spawns no game, so the test loads the config data itself before anything looks up
  // the reward.
  data::GameDataSet::Instance().Init();
  const auto root = Spawn(R"({"base": "Shell/Root", "/ViewModels": {"GeneralRewardItemViewModel": {}},
                              "/#Panels": {"/GeneralRewardItemMessageBox": {"base": "Shell/RewardBox"}}})");
  const auto box = root->Find("Canvas/Panels/GeneralRewardItemMessageBox");
  Step();
  const auto popUp = GeneralRewardItemViewModel::Instance();
  popUp->InitRewardModel(std::make_shared<data::RewardItemModel>("Gold_Purse", data::ItemType::Currency, 2));
  shell::MessageBoxManager::Instance()->Open(popUp->messageBoxName);
  RunFor(1);
  std::vector<std::string> texts;
  for (const Ref<Label>& label : box->GetComponentsInChildren<Label>()) texts.push_back(label->Text());
  // The purse is handed in with an amount of 2 but must read ×200, so the label shows the
  // converted worth and not the raw amount.
  EXPECT_THAT(texts, testing::Contains("×200"));

  Value(popUp).Get("ExitCommand").As<std::shared_ptr<ICommand>>()->Execute();
  // Closing may take some frames, so the test polls for up to a second.
  EXPECT_TRUE(RunUntil([&] { return !box->IsActiveInHierarchy(); }, 1));
}

}  // namespace
}  // namespace screens
