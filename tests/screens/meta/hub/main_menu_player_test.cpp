/*
 * Follows the avatar from its arrival in the hub to walking, with the skip, the worn gear and the
 * status texts checked on the way. Init starts the arrival: the avatar waits in WaitState, passes
 * through InitState and ends in IdleState, where the keys move it, while a skip goes by way of
 * SkipState. The constructor has already called Init and stepped once, so every test begins inside
 * the arrival. IsIntroState turns false before IdleState is reached, and several tests depend on
 * that gap.
 */
#include "screens/meta/hub/main_menu_player.h"

#include "data/mirrors/player_character.h"
#include "data/models/gear/weapon_item_model.h"
#include "engine/input/input.h"
#include "foundation/binding/model/command.h"
#include "game_support/game_test.h"
#include "player/input/game_input.h"

namespace screens {
namespace {

/// The avatar on a floor of its own, with the camera, the input and the cut-scene that its arrival uses.
class MainMenuPlayerTest : public foundation::GameTest {
 protected:
  MainMenuPlayerTest() {
    // The floor is 1 thick and centred at -0.5, so its top lies at height 0. It reaches 20 out
    // from the origin on each side, far more than the walks below need.
    Spawn(R"({
      "/Input": {"base": "Player/Input"},
      "/Floor": {"layer": "Ground", "tag": "Ground", "BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]}},
      "/Player": {"base": "Hub/Player", "MainMenuPlayer": {"shaderController": "/Camera"}},
      "/Camera": {"base": "Camera/GameRig"},
      "/UI": {
        "base": "Shell/Root", "/ViewModels": {"CutSceneViewModel": {}},
        "/#Panels": {"ScreenManagerEx": {"startState": "MainMenu"}, "/MainMenu": {"base": "Shell/Page"}, "/CutSceneMessageBox": {"base": "Shell/CutSceneBox"}}
      }
    })");
    Step(2);
    Avatar().Init();
    Step();
  }

  static MainMenuPlayer& Avatar() { return *MainMenuPlayer::Instance(); }
  // Fetched through the binding, so the tests ask the same command that a button would be bound
  // to.
  static std::shared_ptr<ICommand> Skip() {
    return Value(MainMenuPlayer::Instance()).Get("SkipCommand").As<std::shared_ptr<ICommand>>();
  }
  static Vec3 Where() { return MainMenuPlayer::Instance()->Self().Position(); }
};

TEST_F(MainMenuPlayerTest, TheArrivalEndsInWalkingUnderTheJoystick) {
  EXPECT_EQ(Avatar().CurrentStateName(), "WaitState");
  EXPECT_TRUE(Avatar().IsIntroState());
  ASSERT_TRUE(RunUntil([] { return Avatar().CurrentStateName() == "IdleState"; }, 5));
  EXPECT_FALSE(Avatar().IsIntroState());

  // Straight or diagonal, the avatar walks at its one speed.
  for (const Key keys : {Key::D, Key::W}) {
    // Each walk is measured from its own start and on the ground plane only, so neither the
    // earlier walk nor a change of height counts.
    const Vec3 start = Where();
    Input::PostKey(keys, true);
    RunFor(1);
    Input::PostKey(keys, false);
    Step(2);
    EXPECT_NEAR(glm::length(Flat(Where() - start)), 4.6f, 0.25f);
  }
  // Two keys at once would give about 6.5 if their directions were simply added (4.6 times the
  // root of 2), well outside the tolerance of 0.25.
  const Vec3 start = Where();
  Input::PostKey(Key::A, true);
  Input::PostKey(Key::S, true);
  RunFor(1);
  Input::PostKey(Key::A, false);
  Input::PostKey(Key::S, false);
  Step(2);
  EXPECT_NEAR(glm::length(Flat(Where() - start)), 4.6f, 0.25f);

  Avatar().SetIsDisableInput(true);
  // Taken after the input is disabled, so any movement measured from here would have come through
  // the block.
  const Vec3 held = Where();
  Input::PostKey(Key::D, true);
  RunFor(0.5f);
  Input::PostKey(Key::D, false);
  EXPECT_NEAR(glm::length(Flat(Where() - held)), 0, 0.01f) << "a menu over the square holds the avatar";
}

TEST_F(MainMenuPlayerTest, AnEarlySkipEndsTheArrivalBehindTheCover) {
  RunFor(0.5f);
  ASSERT_TRUE(Skip()->CanExecute());
  Skip()->Execute();
  Step();
  EXPECT_EQ(Avatar().CurrentStateName(), "SkipState");
  // The two waits are in order: the intro flag falls first, and only then is the walking state
  // awaited.
  ASSERT_TRUE(RunUntil([] { return !Avatar().IsIntroState(); }, 2)) << "the cover hides the end of the arrival";
  ASSERT_TRUE(RunUntil([] { return Avatar().CurrentStateName() == "IdleState"; }, 2));
  EXPECT_FALSE(Skip()->CanExecute());
}

TEST_F(MainMenuPlayerTest, TheArrivalCannotBeSkippedOnceItIsNearlyOver) {
  // Late enough that skipping is refused although the avatar is still in WaitState, so the state
  // alone does not tell whether a skip is possible.
  RunFor(2.4f);
  EXPECT_FALSE(Avatar().CanSkip());
  EXPECT_FALSE(Skip()->CanExecute());
  EXPECT_EQ(Avatar().CurrentStateName(), "WaitState");
}

TEST_F(MainMenuPlayerTest, AChoiceMadeAsTheArrivalEndsReplaysTheWholeArrival) {
  // The frame in which the arrival has just ended, and its walking is yet to begin.
  ASSERT_TRUE(RunUntil([] { return !Avatar().IsIntroState(); }, 5));
  ASSERT_EQ(Avatar().CurrentStateName(), "InitState");
  // Called before another frame runs, so the new arrival begins while the old one is still handing
  // over. The checks below make sure that nothing of the old one leaves the intro flag or the skip
  // command on.
  Avatar().Init();
  Step();
  EXPECT_EQ(Avatar().CurrentStateName(), "WaitState");
  ASSERT_TRUE(RunUntil([] { return Avatar().CurrentStateName() == "IdleState"; }, 5));
  EXPECT_FALSE(Avatar().IsIntroState()) << "the skip button would stay over the square";
  EXPECT_FALSE(Skip()->CanExecute());
}

TEST_F(MainMenuPlayerTest, WearsTheGearThatThePlayerOwnsAndHasChosen) {
  EXPECT_EQ(Avatar().CurrentWeaponModel(), nullptr) << "without the hub's bag of gear, only the skin is worn";
  Spawn(R"({"ChangeWeaponController": {}})");
  Step(2);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Unknown panel state ChangeWeaponMessageBox"))
      << "this floor has no box";
  // The gear is looked at after a fresh Init, now that the controller is in the scene.
  Avatar().Init();
  Step();
  const auto worn = Avatar().CurrentWeaponModel();
  ASSERT_NE(worn, nullptr);
  // Compared with the player's own record, so the test does not depend on which weapon a new
  // player is given.
  EXPECT_EQ(worn->InstanceID(), data::PlayerCharacter::Instance().MainWeaponID());
}

TEST_F(MainMenuPlayerTest, TheTextsShowTheHerosHealthAndEnergy) {
  EXPECT_EQ(Avatar().HpText(), "120/120");
  EXPECT_EQ(Avatar().EnergyText(), "70/70");
}

}  // namespace
}  // namespace screens
