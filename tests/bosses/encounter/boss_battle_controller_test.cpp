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

}  // namespace
}  // namespace bosses
