/*
 * Checks how pausing, audio and slow motion act on the one global time scale, with all three
 * components on a single object. State changes are followed through events that each append a
 * letter to a string.
 */
#include "shell/level/level_state_machine.h"

#include "engine/audio/audio_listener.h"
#include "foundation/time/time_controller.h"
#include "support/engine_test.h"

namespace shell {
namespace {

class LevelTest : public EngineTest {
 protected:
  Ref<SceneObject> root = Spawn(
      R"({"TimeController": {}, "LevelStateMachine": {}, "TimeScaleController": {"duration": 0.5, "scaleCurve": 0.25}})");
  Ref<LevelStateMachine> level = root->GetComponent<LevelStateMachine>();
  Ref<TimeScaleController> slowMotion = root->GetComponent<TimeScaleController>();
};

TEST_F(LevelTest, APauseStopsTimeAndGivesSlowMotionBack) {
  std::string events;
  level->GameInitialized.Add(this, [&] { events += "i"; });
  level->GamePaused.Add(this, [&] { events += "p"; });
  level->GameResumed.Add(this, [&] { events += "r"; });
  RunFor(0.6f);
  EXPECT_EQ(level->CurrentStateName(), "NormalState");

  slowMotion->EnableTimeScale(true);
  level->ChangeState("PauseState");
  EXPECT_FALSE(AudioListener::Instance().Paused());
  // Asking for the current state again leaves and re-enters it, which gives the middle "rp" of
  // "iprpr". Only this entry, with true, pauses the audio.
  level->ChangeState("PauseState", true);
  Step();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(AudioListener::Instance().Paused());

  level->ChangeState("NormalState");
  EXPECT_EQ(Time::Scale(), 0.25f);
  EXPECT_FALSE(AudioListener::Instance().Paused());
  EXPECT_EQ(events, "iprpr");
}

TEST_F(LevelTest, SlowMotionLastsRealSecondsAndEndsWithItsObject) {
  slowMotion->EnableTimeScale(true);
  Step(20);
  slowMotion->EnableTimeScale(true);
  Step(20);
  slowMotion->EnableTimeScaleIgnoreReEnter(true);
  // The second call restarted the 0.5 seconds: time is still slow 40 steps after the first call,
  // yet normal 32 steps after the second. The third call did not restart them, since 20 steps were
  // too few to end them and only 12 follow.
  EXPECT_EQ(Time::Scale(), 0.25f);
  Step(12);
  EXPECT_EQ(Time::Scale(), 1);

  slowMotion->EnableTimeScale(true);
  Step();
  slowMotion->SetEnabled(false);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace shell
