#include <gmock/gmock.h>

#include "bosses/encounter/boss_battle_controller.h"
#include "data/config/game_data_set.h"
#include "data/models/offers/businessman_item_model.h"
#include "data/texts/localization.h"
#include "data/texts/text_catalog.h"
#include "engine/reflect/format.h"
#include "engine/ui/graphics/label.h"
#include "game_support/run_test.h"
#include "screens/run/ending/game_ending_view_model.h"
#include "screens/run/in_game_kpi_manager.h"
#include "shell/boxes/message_box_manager.h"

namespace screens {
namespace {

using data::Language;

/// A change of language in the pause box's settings, halfway through a run.
class LanguageSwitchTest : public dungeon::RunTest {
 protected:
  static void SwitchTo(Language language) { data::Localization::Instance().SetLanguage(language); }
  static std::string Chinese(std::string_view key) { return data::TextCatalog::Instance().Get(key, "CHS"); }
  static std::string English(std::string_view key) { return data::TextCatalog::Instance().Get(key, "ENU"); }

  /// What the open box shows in its label of that name, once the box has had a frame.
  std::string ShownIn(std::string_view box, std::string_view label) {
    EXPECT_TRUE(RunUntil([&] {
      return std::ranges::count(shell::MessageBoxManager::Instance()->MsgboxNameStack(), box) > 0;
    })) << box;
    Step(2);
    const Ref<SceneObject> found = Scenes::FindObject(fmt::format("{0}/Window", box));
    const Ref<SceneObject> text = found ? found->FindDescendant(label) : nullptr;
    return text ? text->GetComponent<Label>()->Text() : "(no label " + std::string(label) + ")";
  }
};

TEST_F(LanguageSwitchTest, TheFloorTheBossAndTheEndingFollowAChangeMidRun) {
  StartAt(1, 5);
  GoTo("Boss");
  AwaitWave();
  const Ref<bosses::BossBattleController> director = bosses::BossBattleController::Instance();
  ASSERT_EQ(director->BossName(), English("Enemy.BossMagicBook.Name"));
  ASSERT_EQ(run->CurrentDungeonLevel(), "The Sunless Gaol, floor 5");

  SwitchTo(Language::CHS);
  EXPECT_EQ(run->CurrentDungeonLevel(), Format(Chinese("Map.Floor"), Chinese("Level.Prison.Name"), 5));
  EXPECT_EQ(director->BossName(), Chinese("Enemy.BossMagicBook.Name"));

  // The ending's boxes, in the language of the moment, even when it changes while they are open.
  for (int i = 0; i < 3; ++i) ReportKPI(data::KPIType::KillEnemy);
  GameEndingViewModel& ending = *GameEndingViewModel::Instance();
  ending.OpenGameEndingPanel("Normal");
  EXPECT_EQ(ShownIn("UnlockEndingMessageBox", "Story"), Chinese("Ending.Dawn"));
  SwitchTo(Language::ENU);
  EXPECT_EQ(ShownIn("UnlockEndingMessageBox", "Story"), English("Ending.Dawn"));
  SwitchTo(Language::CHS);
  ending.EnterNextCommand();
  EXPECT_EQ(ShownIn("ThanksMessageBox", "Text"), Chinese("ThanksText"));
  EXPECT_EQ(director->BossName(), Chinese("Enemy.BossMagicBook.Name"));
}

// The merchant's wares are laid out when the hero walks in; a change made at his stall reaches them.
TEST_F(LanguageSwitchTest, TheMerchantsWaresFollowAChange) {
  const auto ware = [](const char* id) {
    return data::BusinessmanItemModel::Create(data::GameDataSet::Instance().GetBusinessmanItemData(id));
  };
  const auto powerUp = ware("Goods_PowerUp1"), sword = ware("Goods_Sword_B");
  ASSERT_EQ(powerUp->ItemName(), English("PowerUp1.Name"));
  ASSERT_EQ(sword->ItemName(), English("Sword_B.Name"));
  SwitchTo(Language::CHS);
  EXPECT_EQ(powerUp->ItemName(), Chinese("PowerUp1.Name"));
  EXPECT_EQ(powerUp->Description(), Chinese("PowerUp1.Description"));
  EXPECT_EQ(sword->ItemName(), Chinese("Sword_B.Name"));
}

}  // namespace
}  // namespace screens
