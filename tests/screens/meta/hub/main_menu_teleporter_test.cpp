/*
 * Plays the teleporter from the first step onto the pad to the charge that takes the avatar away.
 * The pad goes from IdleState to WaitInputState when the avatar stands on it, an attack then opens
 * the difficulty panel, and a confirmed start leads to TeleportChargeState. The heart is paid when
 * a run is started, not when the panel opens, and most tests watch the heart text to hold that
 * line. The constructor plays the avatar's arrival through first, so the tests begin with an
 * avatar that can walk, 6 units from the pad.
 */
#include "screens/meta/hub/main_menu_teleporter.h"

#include "client/client_service.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/input/input.h"
#include "foundation/binding/model/command.h"
#include "game_support/game_test.h"
#include "player/input/game_input.h"
#include "screens/meta/hub/main_menu_player.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "screens/meta/hub/select_level_difficulty_view_model.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {
namespace {

/// The pad, the avatar beside it and the difficulty panel that the pad opens.
class MainMenuTeleporterTest : public foundation::GameTest {
 protected:
  MainMenuTeleporterTest() {
    // The pad has no position of its own here, so it lies at the origin, and the avatar's -6 on z
    // keeps it clear of the pad until StepOn. The pages for the hero and the skills are there for
    // the test that adds the main menu's model.
    Spawn(R"({
      "/Input": {"base": "Player/Input"},
      "/Floor": {"layer": "Ground", "tag": "Ground", "BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]}},
      "/Pad": {"base": "Hub/Teleporter", "MainMenuTeleporter": {"player": "/Player"}},
      "/Player": {"base": "Hub/Player", "position": [0, 0, -6], "MainMenuPlayer": {"shaderController": "/Camera"}},
      "/Camera": {"base": "Camera/GameRig"},
      "/UI": {
        "base": "Shell/Root", "/ViewModels": {"SelectLevelDifficultyViewModel": {}},
        "/#Panels": {
          "ScreenManagerEx": {"startState": "MainMenu"}, "/MainMenu": {"base": "Shell/Page"}, "/SelectLevelDifficultyPanel": {"base": "Shell/Page"},
          "/CharacterSelectedMenu": {"base": "Shell/Page"}, "/SkillMainMenu": {"base": "Shell/Page"}
        }
      }
    })");
    Step(2);
    MainMenuPlayer::Instance()->Init();
    RunUntil([] { return MainMenuPlayer::Instance()->CurrentStateName() == "IdleState"; }, 5);
  }

  static MainMenuTeleporter& Pad() { return *Scenes::FindComponent<MainMenuTeleporter>(); }
  static std::string Menu() { return shell::ScreenManagerEx::Instance()->GetPeekStateName(); }
  static std::string Hearts() { return data::PlayerCharacter::Instance().HeartFormat(); }
  // Holds the key for one frame and then gives the pad two more to answer, so a caller can read
  // the menu straight away.
  void Attack() {
    Input::PostKey(Key::J, true);
    Step();
    Input::PostKey(Key::J, false);
    Step(2);
  }
  // Puts the avatar on the pad but half a unit off its middle, which leaves a distance for the
  // start of a run to close.
  void StepOn() {
    MainMenuPlayer::Instance()->Self().SetPosition({0, 0, 0.5f});
    Step(2);
  }
};

TEST_F(MainMenuTeleporterTest, AttackAwayFromThePadSpendsNothing) {
  Attack();
  EXPECT_EQ(Pad().CurrentStateName(), "IdleState");
  EXPECT_EQ(Hearts(), "5/5");
  EXPECT_EQ(Menu(), "MainMenu");
}

TEST_F(MainMenuTeleporterTest, AOneFramePressAsTheAvatarStepsOnOpensThePanel) {
  MainMenuPlayer::Instance()->Self().SetPosition({0, 0, 0.5f});
  // Move, press and release all land before the next step, so the key is already up again when the
  // frame runs. The press must still count once the pad has noticed the avatar.
  Input::PostKey(Key::J, true);
  Input::PostKey(Key::J, false);
  Step(3);
  EXPECT_EQ(Menu(), "SelectLevelDifficultyPanel");
}

TEST_F(MainMenuTeleporterTest, OnlyARunThatStartsSpendsAHeart) {
  StepOn();
  for (int look = 0; look < 3; ++look) {
    Attack();
    ASSERT_EQ(Menu(), "SelectLevelDifficultyPanel");
    // Closes the panel without its EnterCommand, so no run is asked for.
    shell::ScreenManagerEx::Instance()->PopState();
    Step(2);
  }
  EXPECT_EQ(Hearts(), "5/5") << "looking at the difficulties is free";
  Attack();
  // The panel is still open from the attack above. Its command only hands over the choice, and the
  // pad does the rest over the following frames, hence the wait.
  Value(SelectLevelDifficultyViewModel::Instance()).Get("EnterCommand").As<std::shared_ptr<ICommand>>()->Execute();
  ASSERT_TRUE(RunUntil([] { return Pad().CurrentStateName() == "TeleportChargeState"; }, 2));
  EXPECT_EQ(Hearts(), "4/5");
}

// The panel's start button is the main menu's: it sets out by the pad's road, which pays the heart and asks the rules
// for the run before the dungeon is loaded.
TEST_F(MainMenuTeleporterTest, TheMainMenusStartSetsOutFromThePadAtTheChosenDifficulty) {
  Spawn(R"({"MainMenuViewModel": {}})");
  Step(2);
  // The main menu's model puts the choice of hero over the square when it arrives, and this takes
  // it off again.
  shell::ScreenManagerEx::Instance()->PopState();
  Step(2);
  const auto start = [] {
    const auto menu = Scenes::FindComponent<MainMenuViewModel>();
    Value(menu).Get("StartGame").As<std::shared_ptr<ICommand>>()->Execute();
  };
  // Tried first with the panel closed, where the same command must leave both the pad and the menu
  // as they are.
  start();
  Step(2);
  EXPECT_EQ(Pad().CurrentStateName(), "IdleState") << "away from the panel it starts nothing";
  EXPECT_EQ(Menu(), "MainMenu");
  StepOn();
  Attack();
  ASSERT_EQ(Menu(), "SelectLevelDifficultyPanel");
  start();
  ASSERT_TRUE(RunUntil([] { return Pad().CurrentStateName() == "TeleportChargeState"; }, 2));
  EXPECT_EQ(Menu(), "MainMenu");
  EXPECT_EQ(Hearts(), "4/5");
  // No difficulty was picked in the panel, so this is the one it has selected to begin with.
  EXPECT_EQ(data::InGameCacheManager::Instance().CacheMessage()->CurrentLevelID(), "Normal")
      << "the rules have filled the run's bag";
}

TEST_F(MainMenuTeleporterTest, WithoutAHeartThePanelStaysClosedAndAToastSaysWhy) {
  // Spends all five hearts directly at the server, so the change reaches the pad without the pad
  // having started anything.
  client::Server().UseHeart(5);
  Step();
  ASSERT_EQ(Hearts(), "0/5");
  EXPECT_EQ(Menu(), "MainMenu") << "a heart that the pad did not ask for opens nothing";
  StepOn();
  Attack();
  EXPECT_EQ(Menu(), "MainMenu");
  EXPECT_EQ(shell::ToastViewModel::Instance()->Description(), "Not enough hearts.");
}

TEST_F(MainMenuTeleporterTest, AFailedStartLeavesThePlayerOnThePadWithTheControls) {
  StepOn();
  EXPECT_EQ(Pad().CurrentStateName(), "WaitInputState");
  Attack();
  EXPECT_EQ(Menu(), "SelectLevelDifficultyPanel");

  shell::ScreenManagerEx::Instance()->PopState();
  // Calls the pad directly, since the panel offers no such level name to choose.
  Pad().StartGame("Nowhere");
  EXPECT_TRUE(RunUntil([] { return Pad().CurrentStateName() == "WaitInputState"; }, 2));
  Step(3);
  EXPECT_TRUE(player::GameInput::Instance()->EnableInput());
  // The payment comes before the level is looked up, so 5 becomes 4 even though no run follows,
  // and the heart is not given back.
  EXPECT_EQ(Hearts(), "4/5") << "a level that the rules do not know is refused after the heart";
}

TEST_F(MainMenuTeleporterTest, AStartedRunWalksTheAvatarOntoThePadAndCharges) {
  StepOn();
  Attack();
  ASSERT_EQ(Menu(), "SelectLevelDifficultyPanel");
  Value(SelectLevelDifficultyViewModel::Instance()).Get("EnterCommand").As<std::shared_ptr<ICommand>>()->Execute();
  ASSERT_TRUE(RunUntil([] { return Pad().CurrentStateName() == "TeleportChargeState"; }, 2));
  // StepOn left the avatar 0.5 away, so being within 0.05 shows that the pad walked it in.
  EXPECT_NEAR(glm::length(Flat(MainMenuPlayer::Instance()->Self().Position())), 0, 0.05f) << "in the middle of the pad";
  EXPECT_FALSE(player::GameInput::Instance()->EnableInput());
  // The object is taken before the wait, so the check keeps reading the same one after it has been
  // switched off.
  const Ref<SceneObject> avatar = &MainMenuPlayer::Instance()->Self();
  ASSERT_TRUE(RunUntil([&] { return !avatar->Active(); }, 3)) << "the charge takes the avatar away";
}

}  // namespace
}  // namespace screens
