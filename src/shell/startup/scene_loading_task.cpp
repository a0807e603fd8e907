#include "shell/startup/scene_loading_task.h"

#include "engine/scene/scenes.h"
#include "shell/scenes/scene_loader_manager.h"

namespace shell {

REGISTER_TYPE(SceneLoadingTask, Component, ITask);

void SceneLoadingTask::Describe(Type<SceneLoadingTask>& type) {
  type.Fields<&SceneLoadingTask::enableDebug, &SceneLoadingTask::asyncLoad, &SceneLoadingTask::sceneName>();
}

float SceneLoadingTask::Progress() const {
  return async && !done ? Clamp01(async->Progress() + (1 - AsyncOperation::kHeldProgress)) : 1;
}

void SceneLoadingTask::StartTask() {
  done = !asyncLoad;
  if (done) return;
  async = Scenes::LoadAsync(nextSceneName);
  async->SetAllowsActivation(false);
}

void SceneLoadingTask::OnFrame() {
  if (done || !async || async->Progress() < AsyncOperation::kHeldProgress) return;
  if (enableDebug) Log::Info("Activate scene {0}", sceneName);
  done = true;
}

void SceneLoadingTask::ActiveTheSceneLoadedJustNow() {
  if (!asyncLoad) return SceneLoaderManager::LoadScene(nextSceneName);
  if (async) async->SetAllowsActivation(true);
}

}  // namespace shell
