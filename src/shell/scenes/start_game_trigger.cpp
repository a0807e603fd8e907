/*
 * Starts the way into the dungeon when a collider tagged Player enters, with input switched off
 * first.
 */
#include "shell/scenes/start_game_trigger.h"

#include "engine/physics/collider.h"
#include "player/input/game_input.h"
#include "shell/scenes/scene_loader_manager.h"

namespace shell {

REGISTER_TYPE(StartGameTrigger, Component);

void StartGameTrigger::OnTriggerEnter(Collider& other) {
  if (triggerLocked || !other.Self().HasTag("Player")) return;
  // Set before the load is asked for, so a second entry cannot ask again.
  triggerLocked = true;
  if (const auto input = player::GameInput::Existing()) input->SetEnableInput(false);
  SceneLoaderManager::LoadScene(SceneLoaderManager::kDungeonScene);
}

}  // namespace shell
