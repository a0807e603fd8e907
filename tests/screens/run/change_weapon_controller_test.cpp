/*
 * Checks changing weapons through the hub's box from request to result. The fixture spawns a shell
 * with the controller and the box, the controller is asked to show a weapon by instance id, and a
 * simulated touch on a slot makes the choice. The result is then read twice, from the player
 * mirror and from the character view model, and both must agree.
 */
#include "screens/run/character/change_weapon_controller.h"

#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/input/input.h"
#include "engine/ui/events/ui_queries.h"
#include "game_support/game_test.h"
#include "screens/run/character/in_game_character_view_model.h"

namespace screens {
namespace {

/// The hub's bag of gear, with the weapon change box.
class ChangeWeaponControllerTest : public GameTest {
 protected:
  ChangeWeaponControllerTest() {
    root = Spawn(R"({"base": "Shell/Root", "/ViewModels": {"ChangeWeaponController": {}},
                     "/#Panels": {"/ChangeWeaponMessageBox": {"base": "Outfit/ChangeWeaponBox"}}})");
    Step();
    controller = ChangeWeaponController::Instance();
    panel = controller->CharacterViewModel();
  }

  // Take is looked up beneath the slot, not beneath the box, so that the slot's own button is the
  // one touched.
  void TapOn(std::string_view slot) {
    const auto target = root->FindDescendant("ChangeWeaponMessageBox")->FindDescendant(slot)->FindDescendant("Take");
    const std::optional<Vec2> at = UiQueries::ScreenCenter(*target);
    // A failed assertion leaves only this helper: no touch is posted, and the calling test runs
    // on.
    ASSERT_TRUE(at);
    Input::PostTouch(0, TouchPhase::Began, *at);
    RunFor(0.1f);
    Input::PostTouch(0, TouchPhase::Ended, *at);
    RunFor(0.3f);
  }

  Ref<SceneObject> root;
  Ref<ChangeWeaponController> controller;
  std::shared_ptr<InGameCharacterViewModel> panel;
};

TEST_F(ChangeWeaponControllerTest, TheSecondWeaponTappedIntoTheMainSlotSwapsTheTwo) {
  const data::PlayerCharacter& player = data::PlayerCharacter::Instance();
  const int main = player.MainWeaponID();
  const int second = player.SecondWeaponID();
  // Id 0 would mean that there is nothing to swap with, so the test stops here.
  ASSERT_NE(second, 0);
  EXPECT_EQ(panel->FirstWeapon()->SourceModel()->InstanceID(), main);

  controller->ShowChangeDetailMenu(second);
  RunFor(0.6f);
  EXPECT_EQ(panel->CurrentWeapon()->SourceModel()->InstanceID(), second);
  TapOn("Main");
  EXPECT_EQ(player.MainWeaponID(), second);
  EXPECT_EQ(player.SecondWeaponID(), main);
  EXPECT_EQ(panel->FirstWeapon()->SourceModel()->InstanceID(), second);
  EXPECT_EQ(panel->SecondWeapon()->SourceModel()->InstanceID(), main);
  EXPECT_FALSE(root->FindDescendant("ChangeWeaponMessageBox")->IsActiveInHierarchy());

  // The swap has just closed the box, so finding it inactive shows that this id did not open it.
  controller->ShowChangeDetailMenu(987654);
  RunFor(0.3f);
  EXPECT_FALSE(root->FindDescendant("ChangeWeaponMessageBox")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace screens
