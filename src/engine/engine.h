#pragma once

#include <memory>

#include "engine/system/host.h"

namespace engine {

/// Runs the frame. There is one at a time; every scene, template, asset and Service ends with it.
class Engine {
 public:
  explicit Engine(std::unique_ptr<Host> host);
  /// Gives the quit notice, then destroys the scenes, then the services.
  ~Engine();

  static Engine& Current();
  Host& GetHost() const { return *host; }

  void RunFrame();

  /// Whoever runs the frames stops after this one.
  void Quit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }
  /// For the host: the application has gone to the background, or has come back.
  void SetPaused(bool value);

 private:
  void StepPhysics();

  std::unique_ptr<Host> host;
  bool quitRequested = false;
  bool paused = false;
};

}  // namespace engine
