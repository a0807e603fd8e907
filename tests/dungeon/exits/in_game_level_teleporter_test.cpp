/*
 * Drives the level exit with posted key presses and hero positions, from the rune choice through
 * the charge to the next floor. The fixture starts a run and finds the exit; the tests then stand
 * the hero on it, take the rune and watch the floor number and the input state.
 */
#include "dungeon/exits/in_game_level_teleporter.h"

#include "engine/input/input.h"
#include "game_support/run_test.h"
#include "player/input/game_input.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/level_state_machine.h"

namespace dungeon {
namespace {

using player::GameInput;

class LevelTeleporterTest : public RunTest {
 protected:
  LevelTeleporterTest() {
    StartAt();
    exit = GoTo("Exit").GetComponentInChildren<InGameLevelTeleporter>();
  }

  void StandAt(float distance) {
    hero->Self().SetPosition(exit->Position() - kForward * distance);
    RunFor(0.5f);
  }

  // The key is held for three frames, which must open the choice and pause the level. The helper
  // then closes the box and reports the rune as taken itself, which leaves the exit charging with
  // input off.
  void TakeRune() {
    Input::PostKey(Key::J, true);
    Step(3);
    Input::PostKey(Key::J, false);
    Step(3);
    ASSERT_TRUE(shell::LevelStateMachine::Instance()->IsPaused());
    shell::MessageBoxManager::Instance()->Close("ChooseRuneMessageBox", true);
    exit->GetCurrentRuneItemFinish();
    Step(3);
  }

  Ref<InGameLevelTeleporter> exit;
};

TEST_F(LevelTeleporterTest, BeingPushedOffCancelsTheChargeAndASecondOneLeadsDown) {
  StandAt(0);
  TakeRune();
  EXPECT_FALSE(GameInput::Instance()->EnableInput());
  StandAt(4);
  RunFor(2);
  EXPECT_EQ(run->FloorOfRun(), 1);
  EXPECT_TRUE(GameInput::Instance()->EnableInput());

  StandAt(0);
  TakeRune();
  ASSERT_TRUE(RunUntil([&] { return run->FloorOfRun() == 2; }));
  RunUntilPlaying();
  EXPECT_TRUE(GameInput::Instance()->EnableInput());
  EXPECT_FALSE(GameInput::Instance()->IsCollectState() || hero->ignorePickItem);
}

TEST_F(LevelTeleporterTest, APressOfOneFrameRightAfterAPickUpIsTaken) {
  StandAt(0);
  hero->AcceptInput(true);
  Input::PostKey(Key::J, true);
  // Press and release are both posted before the next step, so no frame begins with the key held.
  Input::PostKey(Key::J, false);
  Step(3);
  EXPECT_TRUE(shell::LevelStateMachine::Instance()->IsPaused());
}

}  // namespace
}  // namespace dungeon
