#pragma once

#include <string>

#include "foundation/namespaces.h"

/// The one way to change the main scene once the game has started.
namespace shell::SceneLoaderManager {

inline constexpr char kHubScene[] = "MainMenu";
inline constexpr char kDungeonScene[] = "WyrmvaleDungeon";
inline constexpr char kTutorialScene[] = "TutorialDungeon";

/// By way of the loading screen. An empty name does nothing.
void LoadScene(const std::string& sceneName);
void LoadStartScene();

}  // namespace shell::SceneLoaderManager
