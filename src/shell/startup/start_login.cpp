/*
 * Starts loading the hub at once and mirrors the load on a bar, without holding back its
 * activation.
 */
#include "shell/startup/start_login.h"

#include "engine/scene/scenes.h"
#include "shell/scenes/scene_loader_manager.h"

namespace shell {
namespace {

// A load at 0.5 shows as 0.6; Clamp01 stops the sum at 1.
constexpr float kHeadStart = 0.1f;

}  // namespace

REGISTER_TYPE(StartLogin, BindableBehaviour);

void StartLogin::Describe(Type<StartLogin>& type) {
  DeclareSource(type);
  type.Getters<&StartLogin::Progress>();
}

void StartLogin::OnStart() {
  progress = kHeadStart;
  async = Scenes::LoadAsync(SceneLoaderManager::kHubScene);
}

void StartLogin::OnFrame() { SetProperty(progress, Clamp01(async->Progress() + kHeadStart), "Progress"); }

}  // namespace shell
