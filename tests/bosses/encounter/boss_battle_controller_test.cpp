#include "bosses/encounter/boss_battle_controller.h"

#include "engine/render/camera.h"
#include "game_support/run_test.h"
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

  Ref<BossBattleController> director;
  Ref<Camera> camera;
  float sizeBefore = 0;
};

TEST_F(BossBattleTest, TheCameraDrawsBackForTheFightAndComesNearAgainAfterIt) {
  MeetTheBoss();
  ASSERT_TRUE(RunUntil([&] { return director->EnableBossHp(); }));
  EXPECT_GT(camera->OrthographicSize(), sizeBefore);
  Step(30);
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

}  // namespace
}  // namespace bosses
