#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "platform/ads/ad_provider.h"

namespace platform {

/// Shows one advertisement at a time, from each provider in turn, and keeps the game silent under a video.
class AdvertisementManager : public Object, public Service<AdvertisementManager> {
 public:
  enum class AdProviderType { YoMob };

  /// Begins to load the first video.
  AdvertisementManager();

  bool IsReady() const { return CurrentProvider().IsReady(); }
  AdProviderType CurrentProviderType() const { return static_cast<AdProviderType>(currentProviderIndex); }
  bool IsRewardVideoAvailable(const std::string& adGroupID, AdsType adType) const;

  /// For rewarded videos; any other type is never answered.
  void Show(const std::string& adSceneID, AdsType adType, AdsCallback onResult);
  /// For banners and interstitials.
  void ShowImmediately(const std::string& adSceneID, AdsType adType);
  void CloseImmediately(const std::string& adSceneID) { CurrentProvider().CloseImmediately(adSceneID); }

 private:
  IAdProvider& CurrentProvider() const { return *providerList.at(currentProviderIndex); }
  void OnAdClosed(AdsResult result);

  std::vector<std::unique_ptr<IAdProvider>> providerList;
  size_t currentProviderIndex = 0;
  AdsCallback callback;
};

}  // namespace platform
