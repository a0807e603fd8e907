/*
 * Loads the scene named in GameDataManager behind a progress bar, and lets it in once the load
 * reaches its held point. OnWake readies the game data and the tip, OnStart hands the scene name
 * to Load, and OnFrame then polls the shared `async` until the load fails or can be activated.
 * While `async` is null, frames change nothing.
 */
#include "shell/scenes/scene_loader.h"

#include "data/config/game_data_set.h"
#include "data/texts/localization.h"
#include "shell/game_data_manager.h"
#include "shell/startup/startup_reports.h"

namespace shell {

REGISTER_TYPE(SceneLoader, BindableBehaviour);

void SceneLoader::Describe(Type<SceneLoader>& type) {
  using T = SceneLoader;
  DeclareSource(type);
  type.Fields<&T::tipsPictureCount, &T::offset, &T::sceneActivation, &T::messageBoxName>();
  type.Getters<&T::AlmostDone, &T::Progress, &T::ProgressPercent, &T::TipsText, &T::TipsPictureIndex>();
  type.Methods<&T::ActivateScene>();
}

void SceneLoader::OnWake() {
  Time::SetScale(1);
  data::GameDataSet::Instance().Init();
  tipsText = data::GameDataSet::Instance().GetHintText("Loading");
}

void SceneLoader::OnStart() {
  const Ref<GameDataManager> handOff = GameDataManager::Existing();
  if (handOff && !handOff->NextSceneName.empty()) LoadScene(handOff->NextSceneName);
  tipsPictureIndex = Random::Range(0, tipsPictureCount);
}

Routine SceneLoader::Load(std::string sceneName) {
  SetProgress(0);
  // The load begins only after the frame that emptied the bar has ended.
  co_await EndOfFrame();
  async = Scenes::LoadAsync(std::move(sceneName));
  async->SetAllowsActivation(false);
}

void SceneLoader::OnFrame() {
  if (!async) return;
  if (async->Failed()) return OnLoadFailed();
  // The lower bound is the value already reached, so the bar cannot slip back during a load. With
  // the default offset, a load at 0.5 gives 0.6, and one at 0.95 stops at 1.
  SetProgress(std::clamp(async->Progress() + offset, progress, 1.0f));
  if (AlmostDone() && sceneActivation) {
    ActivateScene();
    SetProgress(1);
  }
}

void SceneLoader::ActivateScene() {
  if (!async) return Log::Warning("Null async object");
  async->SetAllowsActivation(true);
}

// The bar would stand still for ever: the player is told why, and can only quit.
void SceneLoader::OnLoadFailed() {
  ShowStartupFailure(*this, messageBoxName, data::Localize("Startup.DataErrorTitle"),
                     fmt::format("{0}\n{1}", data::Localize("Loading.SceneBroken"), async->Fault()));
  // Ends the polling in OnFrame, so the failure is reported once and not on every frame.
  async = nullptr;
}

void SceneLoader::SetProgress(float value) {
  if (SetProperty(progress, value)) NotifyPropertyChanged("ProgressPercent");
}

}  // namespace shell
