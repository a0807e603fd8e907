/*
 * Passes advertisement requests to the current provider and routes the provider's close event back
 * to whoever asked for the video. Show checks the network and the provider first, stores the
 * callback, then mutes the sound and hides the banner. OnAdClosed runs the callback, moves to the
 * next provider and undoes both.
 */
#include "platform/ads/advertisement_manager.h"

#include "platform/ads/advertisement_helper.h"
#include "platform/ads/corvane_ad_provider.h"
#include "platform/device/device_layer.h"
#include "presentation/audio/game_audio_manager.h"

namespace platform {

using presentation::GameAudioManager;

AdvertisementManager::AdvertisementManager() {
  providerList.push_back(std::make_unique<CorvaneAdProvider>());
  for (const auto& provider : providerList) provider->CloseEvent.Add(this, &AdvertisementManager::OnAdClosed);
}

bool AdvertisementManager::IsRewardVideoAvailable(const std::string& adGroupID, AdsType adType) const {
  return adType == AdsType::RewardedVideo && CurrentProvider().IsRewardVideoAvailable(adGroupID);
}

// The answers NetworkNotReachable and NotReady are given inside the call, before the stored
// callback, the sound or the banner is touched.
void AdvertisementManager::Show(const std::string& adSceneID, AdsType adType, AdsCallback onResult) {
  if (adType != AdsType::RewardedVideo) return;
  if (!onResult) return Log::Error("callback is null");
  if (!DeviceLayer::Current().IsInternetReachable()) return onResult(AdsResult::NetworkNotReachable);
  if (!IsReady() || !IsRewardVideoAvailable(adSceneID, adType)) return onResult(AdsResult::NotReady);

  // Every provider answers from a later frame, so the sound and the banner go once the video is asked for.
  callback = std::move(onResult);
  CurrentProvider().Show(adSceneID, adType);
  if (const auto audio = GameAudioManager::Instance()) audio->MuteAllAudio();
  AdvertisementHelper::CloseBannerOnShowVedioAd();
}

void AdvertisementManager::ShowImmediately(const std::string& adSceneID, AdsType adType) {
  if (adType != AdsType::InterstitialAds && adType != AdsType::BannerAds) return;
  // Without a connection or a ready provider the request is dropped and the caller is not told.
  if (DeviceLayer::Current().IsInternetReachable() && IsReady()) CurrentProvider().ShowImmediately(adSceneID, adType);
}

void AdvertisementManager::OnAdClosed(AdsResult result) {
  std::exchange(callback, nullptr)(result);
  // Wraps at the end of the list: with the single provider added above, (0 + 1) % 1 gives 0 again.
  currentProviderIndex = (currentProviderIndex + 1) % providerList.size();
  if (const auto audio = GameAudioManager::Instance()) audio->ResumeAllAudio();
  AdvertisementHelper::ResetBannerEndShowVedioAd();
}

}  // namespace platform
