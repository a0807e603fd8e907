#include "shell/scenes/scene_loader_manager.h"

#include "engine/scene/scenes.h"

namespace shell::SceneLoaderManager {

void LoadScene(const std::string& sceneName) {
  if (sceneName.empty()) return;
  // UNWIRED(GameDataManager): store the name as its NextSceneName.
  Scenes::Load("SceneLoader");
}

void LoadStartScene() { Scenes::Load("Start"); }

}  // namespace shell::SceneLoaderManager
