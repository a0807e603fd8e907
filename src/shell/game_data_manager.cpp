/*
 * Brings the data mirrors up when the manager wakes and clears them when it is destroyed. It also
 * gives them the hooks through which they reach the platform and the toasts.
 */
#include "shell/game_data_manager.h"

#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/texts/localization.h"
#include "platform/ads/advertisement_helper.h"
#include "platform/device/system_utility.h"
#include "shell/hints/toast_view_model.h"

namespace shell {

REGISTER_TYPE(GameDataManager, Component);

void GameDataManager::OnWake() {
  data::BagManager::Instance().CreateInstance();
  // The bag asks through this hook whether a video is ready, so the answer is looked up at each
  // call.
  data::BagManager::Instance().isVideoReady = {
      this, [](data::AdCategory category) { return platform::AdvertisementHelper::CheckVideoADAvailable(category); }};
  data::PlayerCharacter::Instance().InitInstance();
  data::InGameCacheManager::Instance().CreateInstance();
  data::PlayerCharacter::Instance().actions.copyUserID = {
      this, [] {
        // The ID is read when the action runs, not when the hook is set.
        platform::SystemUtility::Instance().SetClipboard(data::PlayerCharacter::Instance().PlayerUserID());
        ShowToast(data::Localize("Account.IDCopied"));
      }};
}

void GameDataManager::OnDestroy() {
  data::BagManager::Instance().ClearInstance();
  data::PlayerCharacter::Instance().ClearInstance();
  data::InGameCacheManager::Instance().ClearInstance();
}

}  // namespace shell
