/*
 * Runs an engine without a display for one test and turns logged errors into test failures. Log
 * lines are gathered from before the engine starts until after it has shut down, and what is left
 * of the errors is checked at the very end. Time passes by whole frames, so a span in seconds is
 * first turned into a number of frames.
 */
#include "support/engine_test.h"

#include "engine/system/files.h"

namespace engine {

EngineTest::EngineTest() {
  // Set before the engine exists, so that errors during its start are caught too.
  Log::SetSink([this](Log::Severity severity, const std::string& line) {
    const std::lock_guard lock(logMutex);
    if (severity == Log::Severity::Error) errors.push_back(line);
    if (severity == Log::Severity::Warning) warnings.push_back(line);
  });
  settings.dataDirectory = Files::CreateTemporaryDirectory();
  engine = std::make_unique<Engine>(std::make_unique<HeadlessHost>(settings));
}

EngineTest::~EngineTest() {
  // The derived fixture is gone, so its listeners must not hear the shutdown.
  Expire();
  // The engine goes before the sink and the directory: its shutdown may still log, and may still
  // use its files.
  engine.reset();
  Log::SetSink(nullptr);
  Files::Remove(settings.dataDirectory);
  EXPECT_THAT(errors, testing::IsEmpty()) << "The test logged errors";
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine->RunFrame();
}

void EngineTest::SetFrameRate(int framesPerSecond) {
  // Kept in the settings as well, so that an engine made by Restart runs at the same rate.
  settings.frameSeconds = 1.0 / framesPerSecond;
  GetHost().SetFrameSeconds(settings.frameSeconds);
}

void EngineTest::RunFor(float seconds) { Step(Round(seconds / settings.frameSeconds)); }

bool EngineTest::RunUntil(FunctionRef<bool()> condition, float timeout) {
  // The condition is tried before each frame, so one that already holds runs none. At the default
  // rate a timeout of 10 allows 600 frames.
  for (int left = Round(timeout / settings.frameSeconds); left > 0 && !condition(); --left) Step();
  return condition();
}

Ref<SceneObject> EngineTest::Spawn(std::string_view json, const Ref<SceneObject>& parent) {
  return Instantiate(Templates::Build(Json::Parse(json), "Spawned"), parent);
}

void EngineTest::Restart(TimeSpan pause) {
  settings.clock = Time::Now() + pause;
  // Destroyed first on its own; a plain assignment would build the new engine while the old one
  // still lived on the same directory.
  engine.reset();
  engine = std::make_unique<Engine>(std::make_unique<HeadlessHost>(settings));
}

HeadlessHost& EngineTest::GetHost() const { return static_cast<HeadlessHost&>(engine->GetHost()); }

std::vector<std::string> EngineTest::TakeErrors() {
  const std::lock_guard lock(logMutex);
  return std::exchange(errors, {});
}

std::vector<std::string> EngineTest::TakeWarnings() {
  const std::lock_guard lock(logMutex);
  return std::exchange(warnings, {});
}

}  // namespace engine
