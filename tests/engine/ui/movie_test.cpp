/*
 * Plays a movie over the game and checks that it takes the presses and pauses the sound, then
 * gives both back. A Ref to the movie turns false once the movie is gone, which is how its end is
 * seen, whether it runs out or is skipped.
 */
#include "engine/ui/movie.h"

#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/ui_queries.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using MovieTest = EngineTest;

TEST_F(MovieTest, ItCoversAndSilencesTheGameUntilItEndsByItself) {
  const Ref<SceneObject> button = Spawn(R"({"base": "UI/Canvas", "/Start": {"base": "UI/Button"}})")->Find("Start");
  // The button lies at the screen centre, so the press target there tells whether the movie covers
  // it.
  const auto canPress = [&] { return EventSystem::Instance().PressTargetAt(settings.screenSize / 2.0f) == button; };
  const Ref<Movie> movie = Movie::Play("Wyrmvale.mp4");
  RunFor(5);
  EXPECT_TRUE(movie && AudioListener::Instance().Paused());
  EXPECT_FALSE(canPress());
  EXPECT_TRUE(RunUntil([&] { return !movie; }, 20));
  EXPECT_FALSE(AudioListener::Instance().Paused());
  EXPECT_TRUE(canPress());
}

TEST_F(MovieTest, AFingerCanSkipItAndAMissingOneIsReported) {
  const Ref<Movie> movie = Movie::Play("Wyrmvale.mp4");
  Step(2);
  const Vec2 skip = UiQueries::ScreenCenter(*movie->Self().Find("Skip")).value();
  // Both phases are posted before the next step, so a tap within one frame must be enough to skip.
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) Input::PostTouch(0, phase, skip);
  EXPECT_TRUE(RunUntil([&] { return !movie; }, 1));

  EXPECT_FALSE(Movie::Play("Lost.mp4"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
