#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/render/drawing.h"
#include "engine/system/headless_host.h"
#include "frame_times.h"

namespace engine {
class Engine;
}

namespace playtest {

using namespace engine;

/// A command could not do what its line says.
class Failure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The real game on a headless host, stepped as fast as it will go and measured on the way; or in a window, in real
/// time, for a person to watch and play along.
class Playtest {
 public:
  Playtest(HeadlessHost::Settings settings, std::string firstScene, bool inWindow = false);
  ~Playtest();

  /// Launches the game unless it is running, and lets its first scene start.
  void Launch();
  /// Launches it without any scene.
  void LaunchBare();
  void SetFirstScene(std::string name) { firstScene = std::move(name); }
  /// Ends the game in the normal way. The next launch, on the same data directory, is `pause` later by the wall clock.
  void Quit(TimeSpan pause = {});

  /// Fails once the game has asked to quit.
  void Step(int frames = 1);
  /// Runs the frame that takes in the input just posted, and one more for what it causes, unless that is to quit.
  void Settle();
  void RunFor(float seconds);
  /// Tells whether the condition came true within the time-out.
  bool RunUntil(FunctionRef<bool()> condition);
  /// Draws a picture after every so many frames, outside their timing; 0 draws only for shots.
  void DrawEvery(int frames) { drawEvery = frames; }
  void ProfileStep(int64_t step) { profileStep = step; }
  /// Tells on standard error of each playing frame that takes longer than `milliseconds`, with its step and scene.
  void ReportFramesOver(double milliseconds) { reportedFrameMilliseconds = milliseconds; }
  /// In seconds of the game's real time.
  void SetTimeout(float seconds) { timeout = seconds; }

  const HeadlessHost::Settings& Settings() const { return settings; }
  /// Game seconds of one frame.
  float FrameSeconds() const { return settings.frameSeconds; }
  /// What the script has noted down, by name. It outlasts a restart, so that the game can be compared with itself.
  void Note(const std::string& name, std::string text) { notes[name] = std::move(text); }
  /// Null when nothing has that name.
  const std::string* Noted(const std::string& name) const;

  /// Error lines that the script causes on purpose, as a damaged save does; any other fails the playtest.
  void ExpectErrors(int count) { expectedErrors = count; }
  int ExpectedErrors() const { return expectedErrors; }

  void SaveScreenshot(const std::string& path);
  /// Adds a figure to the summary, or replaces it.
  void Report(std::string_view name, Json value) { reported.Set(name, std::move(value)); }
  Json Summary() const;

 private:
  HeadlessHost::Settings settings;
  std::string firstScene;
  bool inWindow = false;
  std::unique_ptr<Engine> game;
  float timeout = 60;
  int expectedErrors = 0;
  std::string lastScene;
  FrameTimes frameTimes;
  /// Frames that miss 60 a second although no scene came in them or in the frame before, when a floor is built.
  FrameTimes longPlayingFrames;
  /// Every frame in which no scene came, nor in the frame before.
  FrameTimes playingFrames;
  /// Where the longest of them came: its step and the scene then, to find it again in a profile.
  double longestPlayingMilliseconds = -1;
  int64_t longestPlayingStep = -1;
  std::string longestPlayingScene;
  struct LoadWatch : Object {
    int64_t lastLoad = -2;
  };
  std::unique_ptr<LoadWatch> loads = std::make_unique<LoadWatch>();
  int64_t steps = 0;
  int drawEvery = 0;
  int64_t profileStep = -1;
  double reportedFrameMilliseconds = -1;
  std::optional<DrawStatistics> lastShot;
  Json reported = Json::Members{};
  std::map<std::string, std::string> notes;
};

}  // namespace playtest
