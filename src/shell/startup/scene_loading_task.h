#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/states/task.h"

namespace shell {

/// The last step of the start-up: it holds the first scene ready until the start button is pressed.
class SceneLoadingTask : public Component, public ITask {
 public:
  static void Describe(Type<SceneLoadingTask>& type);

  float Progress() const override;
  bool IsDone() const override { return done; }
  void StartTask() override;

  void ActiveTheSceneLoadedJustNow();
  /// Whether the configured scene can be read; if not, the player is told so and the step never ends.
  bool CheckScene();

  std::string sceneName;
  /// The one that is loaded: `sceneName`, unless the login has chosen another.
  std::string nextSceneName;

 private:
  void OnStart() override { nextSceneName = sceneName; }
  void OnFrame() override;
  void OnSceneBroken(const std::string& fault);

  bool enableDebug = false;
  /// Without it, nothing is loaded until the button, which then goes by way of the loading screen.
  bool asyncLoad = false;
  /// Tells of a first scene that cannot be loaded; the step then never ends.
  std::string messageBoxName = "OkMessageBox";

  bool done = false;
  std::shared_ptr<AsyncOperation> async;
};

}  // namespace shell
