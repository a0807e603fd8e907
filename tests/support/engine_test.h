#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/system/headless_host.h"

namespace engine {

/// A headless engine on a temporary data directory. An error line that the test has not taken fails it.
class EngineTest : public testing::Test, public Object {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Frames are a sixtieth of a second, unless another rate is set.
  void Step(int frames = 1);
  /// From the next frame on.
  void SetFrameRate(int framesPerSecond);
  void RunFor(float seconds);
  /// Tells whether the condition came true in time.
  bool RunUntil(FunctionRef<bool()> condition, float timeout = 10);
  /// Instantiates a template written in place.
  Ref<SceneObject> Spawn(std::string_view json, const Ref<SceneObject>& parent = nullptr);
  /// Quits, and launches again on the same data directory, `pause` later and with the current `settings`.
  void Restart(TimeSpan pause = {});
  HeadlessHost& GetHost() const;

  /// The lines logged since they were last taken.
  std::vector<std::string> TakeErrors();
  std::vector<std::string> TakeWarnings();

  HeadlessHost::Settings settings;

 private:
  std::mutex logMutex;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::unique_ptr<Engine> engine;
};

}  // namespace engine
