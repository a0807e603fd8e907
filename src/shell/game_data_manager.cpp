#include "shell/game_data_manager.h"

#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"

namespace shell {

REGISTER_TYPE(GameDataManager, Component);

void GameDataManager::OnWake() {
  data::BagManager::Instance().CreateInstance();
  data::PlayerCharacter::Instance().InitInstance();
  data::InGameCacheManager::Instance().CreateInstance();
}

void GameDataManager::OnDestroy() {
  data::BagManager::Instance().ClearInstance();
  data::PlayerCharacter::Instance().ClearInstance();
  data::InGameCacheManager::Instance().ClearInstance();
}

}  // namespace shell
