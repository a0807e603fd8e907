/*
 * Changes scenes by leaving the target's name in GameDataManager before loading the SceneLoader
 * scene, whose loader picks it up.
 */
#include "shell/scenes/scene_loader_manager.h"

#include "engine/scene/scenes.h"
#include "shell/game_data_manager.h"

namespace shell::SceneLoaderManager {

void LoadScene(const std::string& sceneName) {
  if (sceneName.empty()) return;
  GameDataManager::GetInstance()->NextSceneName = sceneName;
  Scenes::Load("SceneLoader");
}

void LoadStartScene() { Scenes::Load("Start"); }

}  // namespace shell::SceneLoaderManager
