/*
 * Gets the first scene ready and lets it in when ActiveTheSceneLoadedJustNow is called. With
 * `asyncLoad`, StartTask begins a load that may not activate itself, and OnFrame watches it until
 * it is ready or has failed. Otherwise the step is done at once.
 */
#include "shell/startup/scene_loading_task.h"

#include "data/texts/localization.h"
#include "engine/assets/content.h"
#include "engine/scene/scenes.h"
#include "shell/scenes/scene_loader_manager.h"
#include "shell/startup/startup_reports.h"

namespace shell {

REGISTER_TYPE(SceneLoadingTask, Component, ITask);

void SceneLoadingTask::Describe(Type<SceneLoadingTask>& type) {
  type.Fields<&SceneLoadingTask::enableDebug, &SceneLoadingTask::asyncLoad, &SceneLoadingTask::sceneName,
              &SceneLoadingTask::messageBoxName>();
}

float SceneLoadingTask::Progress() const {
  // The load waits at kHeldProgress until it may activate, so the rest is added and the bar is
  // full at that point.
  return async && !done ? Clamp01(async->Progress() + (1 - AsyncOperation::kHeldProgress)) : 1;
}

void SceneLoadingTask::StartTask() {
  done = !asyncLoad;
  if (done) return;
  async = Scenes::LoadAsync(nextSceneName);
  async->SetAllowsActivation(false);
}

void SceneLoadingTask::OnFrame() {
  if (done || !async) return;
  if (async->Failed()) {
    OnSceneBroken(async->Fault());
    // Dropping the load keeps OnFrame from reporting it again, and `done` stays false.
    async = nullptr;
    return;
  }
  if (async->Progress() < AsyncOperation::kHeldProgress) return;
  if (enableDebug) Log::Info("Activate scene {0}", sceneName);
  done = true;
}

bool SceneLoadingTask::CheckScene() {
  const std::string fault = Content::ReadFault(fmt::format("scenes/{0}.json", sceneName));
  if (!fault.empty()) OnSceneBroken(fault);
  return fault.empty();
}

void SceneLoadingTask::OnSceneBroken(const std::string& fault) {
  Log::Error("{0}", fault);
  ShowStartupFailure(*this, messageBoxName, data::Localize("Startup.DataErrorTitle"),
                     fmt::format("{0}\n{1}", data::Localize("Loading.SceneBroken"), fault));
}

void SceneLoadingTask::ActiveTheSceneLoadedJustNow() {
  if (!asyncLoad) return SceneLoaderManager::LoadScene(nextSceneName);
  // Null after a failed load, in which case there is nothing to let in.
  if (async) async->SetAllowsActivation(true);
}

}  // namespace shell
