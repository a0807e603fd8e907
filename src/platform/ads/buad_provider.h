#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "platform/ads/corvane_ad_provider.h"

namespace platform {

class CorvaneServiceProvider;

enum class AdLoadingStatus { None, Loading, LoadSuccess, LoadFail };

/// The network behind the device layer's advertisement bridge. It keeps the next video loaded.
class BUADProvider final : public Object, public ICorvaneAdItem {
 public:
  static constexpr double BannerRefreshInterval = 600;

  explicit BUADProvider(Ref<CorvaneAdProvider> owner);

  bool IsReady() const override;
  /// Always a video. One that is not loaded is only asked for.
  void Show(const std::string& itemId, AdsType adsType) override;
  bool IsAvailable(const std::string& itemId, AdsType adsType) const override;
  void ShowImmediately(const std::string& itemId, AdsType adsType) override;
  void CloseImmediately(const std::string& itemId) override;
  void StartAd(AdsType adType) override;
  void LoadAd(const std::string& itemId, AdsType adType) override;
  void DestroyAd(AdsType adType) override;

 private:
  /// One place for an advertisement in the network's account.
  struct Slot {
    /// Tells whether the network is to be asked.
    bool BeginLoading();
    void EndLoading(bool success) { status = success ? AdLoadingStatus::LoadSuccess : AdLoadingStatus::LoadFail; }
    void Empty() { status = AdLoadingStatus::None; }

    std::string id;
    AdLoadingStatus status = AdLoadingStatus::None;
  };

  bool IsRewardVideoAvailable() const;
  void LoadRewardVideoAd();
  void OnRewardVideoAdLoadEvent(bool isSuccess);
  void OnRewardVideoAdClose(bool finish);

  void LoadInterstitialAd();
  void ShowOrLoadInterstitialAd();
  void OnInterstitialAdLoadEvent(bool isSuccess) { interstitial.EndLoading(isSuccess); }
  void OnInterstitialAdCloseEvent();

  void LoadBannerAd();
  /// Tells whether it was shown.
  bool ShowOrLoadBannerAd();
  void DestroyBannerAd();
  void OnBannerAdLoadEvent(bool isSuccess);
  void StartBannerAdRefreshTask();
  void AutoRefreshBanner();

  Ref<CorvaneAdProvider> corvaneAdProvider;
  Ref<CorvaneServiceProvider> corvaneService;
  Slot rewardVideo;
  Slot interstitial;
  Slot banner;
  RoutineHandle autoRefreshBannerTask;
};

}  // namespace platform
