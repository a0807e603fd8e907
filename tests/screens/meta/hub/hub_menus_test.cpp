/*
 * Drives the hub's stack of pages through the main menu's bound commands, the back key and a
 * trigger zone, and reads the result from the screen manager. The constructor builds a small scene
 * and switches input on, which leaves the choice of hero lying over the square's page, so a test
 * that needs the square first runs ExitCommand. Key presses and moved objects take effect only as
 * frames are stepped, which Tap and MoveTo do themselves.
 */
#include "engine/input/input.h"
#include "foundation/binding/model/command.h"
#include "game_support/game_test.h"
#include "player/input/game_input.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "screens/meta/hub/menu_triggers.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {
namespace {

using shell::ScreenManagerEx;

/// The hub's menu stack with a page for each state that the main menu and a zone of the square open.
class HubMenusTest : public foundation::GameTest {
 protected:
  HubMenusTest() {
    // The pages are bare except ForgeMenu, which names ExitCommand as its way back. The zone is 2
    // wide around the origin, so the walker and the cart, 6 away on either side, start outside it.
    // Both have the same controller and differ in their tags.
    Spawn(R"({
      "/Input": {"base": "Player/Input"},
      "/UI": {
        "base": "Shell/Root", "/ViewModels": {"MainMenuViewModel": {}},
        "/#Panels": {
          "ScreenManagerEx": {"startState": "MainMenu"},
          "/MainMenu": {"base": "Shell/Page"},
          "/CharacterSelectedMenu": {"base": "Shell/Page"},
          "/SkillMainMenu": {"base": "Shell/Page"},
          "/SkillUpgradeMenu": {"base": "Shell/Page"},
          "/SkillCollocateMenu": {"base": "Shell/Page"},
          "/ForgeMenu": {"base": "Shell/Menu", "source": "MainMenuViewModel", "MenuPanelItem": {"contextPoint": ".", "exitCommandPath": "ExitCommand"}}
        }
      },
      "/Zone": {"layer": "Sensor", "BoxCollider": {"isTrigger": true, "size": 2}, "BaseMenuTrigger": {"menuName": "ForgeMenu"}},
      "/Walker": {"tag": "Player", "position": [6, 0, 0], "CharacterController": {}},
      "/Cart": {"tag": "Wall", "position": [-6, 0, 0], "CharacterController": {}}
    })");
    Step(2);
    player::GameInput::Instance()->SetEnableInput(true);
  }

  static ScreenManagerEx& Menus() { return *ScreenManagerEx::Instance(); }
  static MainMenuViewModel& Menu() { return *MainMenuViewModel::Instance(); }
  static void Run(const char* command) {
    // Looks the command up by its bound name, as a button would, and executes it without first
    // asking whether it can run.
    Value(MainMenuViewModel::Instance()).Get(command).As<std::shared_ptr<ICommand>>()->Execute();
  }
  static BaseMenuTrigger& Zone() { return *Scenes::FindComponent<BaseMenuTrigger>(); }
  // The press and the release each get a frame of their own, so the key is seen going down and
  // then up.
  void Tap(Key key) {
    Input::PostKey(key, true);
    Step();
    Input::PostKey(key, false);
    Step();
  }
  void MoveTo(std::string_view name, Vec3 position) {
    Scenes::FindObject(name)->SetPosition(position);
    Step(2);
  }
};

TEST_F(HubMenusTest, TheHubOpensOnTheChoiceOfHeroAboveTheSquare) {
  EXPECT_EQ(Menus().GetPeekStateName(), "CharacterSelectedMenu");
  // The two are the start state, MainMenu, and the choice of hero on top of it.
  EXPECT_EQ(Menus().StateStackCount(), 2);
  EXPECT_FALSE(Menus().Self().Find("MainMenu")->Active())
      << "the square's page, closed in the frame that opened it, never fades out over the choice";
  Run("ExitCommand");
  EXPECT_EQ(Menus().GetPeekStateName(), "MainMenu");
}

TEST_F(HubMenusTest, ASkillSubMenuTakesThePlaceOfTheOther) {
  Run("ExitCommand");
  Run("EnterSkillCommand");
  Run("EnterSkillUpgradeCommand");
  EXPECT_EQ(Menu().CurrentSkillMenu(), MainMenuViewModel::SkillMenu::SkillUpgrade);
  Run("EnterSkillCollocateCommand");
  EXPECT_EQ(Menus().GetPeekStateName(), "SkillCollocateMenu");
  // Square, skill menu and one sub-menu make three. Had the second sub-menu been laid over the
  // first, the depth would be four.
  EXPECT_EQ(Menus().StateStackCount(), 3);

  // Back on the skill menu nothing is open above it, so the next sub-menu pops nothing.
  Run("ExitCommand");
  EXPECT_EQ(Menu().CurrentSkillMenu(), MainMenuViewModel::SkillMenu::None);
  Run("EnterSkillUpgradeCommand");
  EXPECT_EQ(Menus().StateStackCount(), 3);
  EXPECT_EQ(Menus().GetPeekStateName(), "SkillUpgradeMenu");
}

TEST_F(HubMenusTest, TheBackKeyLeavesOnlyAMenuThatHasAWayBack) {
  Tap(Key::Escape);
  EXPECT_EQ(Menus().GetPeekStateName(), "CharacterSelectedMenu") << "the hero selection has no way back";
  Run("ExitCommand");
  Tap(Key::Escape);
  EXPECT_EQ(Menus().StateStackCount(), 1) << "the square is the bottom of the stack";

  // Pushed by name and not through the zone, so this tries the page's own exit path alone.
  Menus().PushState("ForgeMenu");
  Step();
  Tap(Key::Escape);
  EXPECT_EQ(Menus().GetPeekStateName(), "MainMenu");
}

TEST_F(HubMenusTest, AZoneOpensItsMenuOnAttackAndStaysShutWhileItIsOpen) {
  Run("ExitCommand");
  MoveTo("Cart", {0, 0, 0});
  EXPECT_FALSE(Zone().EnterTrigger()) << "only the avatar counts";
  EXPECT_FALSE(player::GameInput::Instance()->IsCollectState());

  // Nothing moves the cart away again, so from here on the zone answers to the walker while
  // another body is still in it.
  MoveTo("Walker", {0.3f, 0, 0});
  EXPECT_TRUE(Zone().EnterTrigger());
  EXPECT_TRUE(player::GameInput::Instance()->IsCollectState());
  Tap(Key::J);
  EXPECT_EQ(Menus().GetPeekStateName(), "ForgeMenu");
  EXPECT_TRUE(Zone().TriggerLocked());

  // The walker has not moved, so it is the closing of the menu, and not a step out of the zone,
  // that lifts the lock.
  Run("ExitCommand");
  EXPECT_FALSE(Zone().TriggerLocked());
  MoveTo("Walker", {6, 0, 0});
  EXPECT_FALSE(Zone().EnterTrigger());
  EXPECT_FALSE(player::GameInput::Instance()->IsCollectState());
}

}  // namespace
}  // namespace screens
