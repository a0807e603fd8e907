#include "bosses/encounter/boss_battle_controller.h"

#include "engine/render/camera.h"
#include "game_support/run_test.h"
#include "player/input/game_input.h"
#include "presentation/camera/camera_effect_controller.h"

namespace bosses {
namespace {

using dungeon::RunTest;

class BossBattleTest : public RunTest {
 protected:
  void MeetTheBoss() {
    StartAt(1, 5);
    hero->SetPlayerInvicinble(1000);
    director = BossBattleController::Instance();
    camera = presentation::CameraEffectController::Instance()->MainCamera();
    sizeBefore = camera->OrthographicSize();
    GoTo("Boss");
  }

  /// The boss goes with its floor, not by a death: the director, which stays, is left at rest with nothing logged.
  void LeaveTheFloorAndExpectTheFightOver() {
    run->JumpToFloor(2, 1);
    RunUntilPlaying();
    Step(60);
    EXPECT_FALSE(director->EnableBossHp());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), sizeBefore);
    EXPECT_TRUE(player::GameInput::Instance()->EnableInput());
  }

  Ref<BossBattleController> director;
  Ref<Camera> camera;
  float sizeBefore = 0;
};

TEST_F(BossBattleTest, TheCameraDrawsBackForTheFightFramesTheBossAndComesNearAgainAfterIt) {
  MeetTheBoss();
  const std::vector<Ref<SceneObject>> wave = AwaitWave();
  ASSERT_EQ(wave.size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return director->EnableBossHp(); }));
  EXPECT_GT(camera->OrthographicSize(), sizeBefore);
  RunFor(2);
  // Below the bars at the top of the screen, and the hero well inside it too.
  for (const Ref<SceneObject>& figure : {wave[0], Ref<SceneObject>(hero->Self())}) {
    const Vec3 seen = camera->WorldToViewportPoint(figure->Position());
    EXPECT_GT(seen.y, 0.15f) << figure->Name();
    EXPECT_LT(seen.y, 0.8f) << figure->Name();
  }
  WinFight();
  ASSERT_TRUE(RunUntil([&] { return !director->EnableBossHp(); }));
  Step(120);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), sizeBefore);
}

TEST_F(BossBattleTest, ABossSlainAsItsOpeningEndsStaysDeadAndTheRoomOpens) {
  MeetTheBoss();
  ASSERT_TRUE(RunUntil([&] { return director->EnableBossHp(); }));
  // The very frame in which the director hands the fight over.
  WinFight();
  EXPECT_EQ(run->CurrentRoom()->roomState, dungeon::RoomState::Normal);
}

TEST_F(BossBattleTest, AFloorLeftDuringTheOpeningEndsTheFightWithIt) {
  MeetTheBoss();
  ASSERT_TRUE(RunUntil([&] { return camera->OrthographicSize() > sizeBefore; }));
  LeaveTheFloorAndExpectTheFightOver();
}

TEST_F(BossBattleTest, AFloorLeftDuringTheFightEndsItWithIt) {
  MeetTheBoss();
  ASSERT_TRUE(RunUntil([&] { return director->EnableBossHp(); }));
  RunFor(1);
  LeaveTheFloorAndExpectTheFightOver();
}

}  // namespace
}  // namespace bosses
