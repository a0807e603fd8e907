/*
 * Loads and shows videos, interstitials and banners through CorvaneServiceProvider, with one Slot
 * per kind to remember how far its loading has come. A load starts only if BeginLoading allows it,
 * the bridge's load event then ends it as a success or failure, and showing or closing empties the
 * slot for the next load. Videos and interstitials are loaded again after each close, while
 * banners are asked for again by a timed task. A banner that fails to load is handed to the owning
 * CorvaneAdProvider, which chooses a network anew.
 */
#include "platform/ads/buad_provider.h"

#include "foundation/time/time_service.h"
#include "platform/ads/corvane_service_provider.h"
#include "platform/device/device_layer.h"
#include "platform/device/platform_settings.h"

namespace platform {

// Guards against asking twice: a slot that is loading or loaded is refused, and so is one without
// an id. None and LoadFail pass, so a failed load can be tried again by the next request.
bool BUADProvider::Slot::BeginLoading() {
  if (id.empty() || status == AdLoadingStatus::Loading || status == AdLoadingStatus::LoadSuccess) return false;
  status = AdLoadingStatus::Loading;
  return true;
}

BUADProvider::BUADProvider(Ref<CorvaneAdProvider> owner)
    : corvaneAdProvider(std::move(owner)), corvaneService(CorvaneServiceProvider::Instance()) {
  const auto settings = PlatformSettings::Load();
  rewardVideo.id = settings->RewardVideoId;
  interstitial.id = settings->InitInterstitialAdId;
  banner.id = settings->BannerId;

  // The listeners are added before the first loads below, so that no answer can arrive unheard.
  corvaneService->RewardVideoAdCloseEvent.Add(this, &BUADProvider::OnRewardVideoAdClose);
  corvaneService->RewardVideoAdLoadEvent.Add(this, &BUADProvider::OnRewardVideoAdLoadEvent);
  corvaneService->BannerAdLoadEvent.Add(this, &BUADProvider::OnBannerAdLoadEvent);
  corvaneService->InterstitialAdCloseEvent.Add(this, &BUADProvider::OnInterstitialAdCloseEvent);
  corvaneService->InterstitialAdLoadEvent.Add(this, &BUADProvider::OnInterstitialAdLoadEvent);

  LoadInterstitialAd();
  LoadRewardVideoAd();
  LoadBannerAd();
}

bool BUADProvider::IsReady() const { return DeviceLayer::Current().IsInternetReachable(); }

void BUADProvider::Show(const std::string&, AdsType) {
  if (!IsRewardVideoAvailable()) return LoadRewardVideoAd();
  corvaneService->ShowVideoAd(rewardVideo.id);
  // A shown video is used up. Left at LoadSuccess, the slot would make BeginLoading refuse the
  // next one.
  rewardVideo.Empty();
}

// Videos and banners are checked with the bridge itself, but for an interstitial the slot's status
// is the only record.
bool BUADProvider::IsAvailable(const std::string&, AdsType adsType) const {
  switch (adsType) {
    case AdsType::InterstitialAds:
      return interstitial.status == AdLoadingStatus::LoadSuccess;
    case AdsType::RewardedVideo:
      return IsRewardVideoAvailable();
    case AdsType::BannerAds:
      return corvaneService->IsBannerAdReady();
    default:
      return false;
  }
}

void BUADProvider::ShowImmediately(const std::string&, AdsType adsType) {
  if (adsType == AdsType::InterstitialAds) return ShowOrLoadInterstitialAd();
  if (adsType != AdsType::BannerAds) throw std::logic_error(fmt::format("Cannot show {0} at once", adsType));
  // The refresh wait starts only if a banner was really shown; otherwise this call has just asked
  // for one.
  if (ShowOrLoadBannerAd()) StartBannerAdRefreshTask();
}

void BUADProvider::CloseImmediately(const std::string&) { DestroyBannerAd(); }

// Unlike ShowImmediately, this starts the refresh wait even if the banner was only asked for, and
// a video is loaded here but not opened.
void BUADProvider::StartAd(AdsType adType) {
  if (adType == AdsType::InterstitialAds) ShowOrLoadInterstitialAd();
  if (adType == AdsType::RewardedVideo && !IsRewardVideoAvailable()) LoadRewardVideoAd();
  if (adType == AdsType::BannerAds) {
    ShowOrLoadBannerAd();
    StartBannerAdRefreshTask();
  }
}

// Banners are left out, since ShowOrLoadBannerAd asks for one itself when none is ready.
void BUADProvider::LoadAd(const std::string&, AdsType adType) {
  if (adType == AdsType::RewardedVideo) LoadRewardVideoAd();
  if (adType == AdsType::InterstitialAds) LoadInterstitialAd();
}

void BUADProvider::DestroyAd(AdsType adType) {
  if (adType != AdsType::BannerAds) return;
  DestroyBannerAd();
  autoRefreshBannerTask.Stop();
}

bool BUADProvider::IsRewardVideoAvailable() const { return corvaneService->IsRewardVideoAdReady(rewardVideo.id); }

void BUADProvider::LoadRewardVideoAd() {
  if (rewardVideo.BeginLoading()) corvaneService->LoadVideoAdData(rewardVideo.id);
}

void BUADProvider::OnRewardVideoAdLoadEvent(bool isSuccess) {
  rewardVideo.EndLoading(isSuccess);
  if (!isSuccess) CloseEvent.Raise(AdsResult::NotReady);
}

void BUADProvider::OnRewardVideoAdClose(bool finish) {
  // Must come before LoadRewardVideoAd, which does nothing for a slot still marked as loaded. The
  // load itself waits until the listeners have heard the result.
  rewardVideo.Empty();
  CloseEvent.Raise(finish ? AdsResult::Finished : AdsResult::Failed);
  LoadRewardVideoAd();
}

void BUADProvider::LoadInterstitialAd() {
  if (interstitial.BeginLoading()) corvaneService->LoadInterstitialAd(interstitial.id);
}

void BUADProvider::ShowOrLoadInterstitialAd() {
  if (interstitial.status != AdLoadingStatus::LoadSuccess) return LoadInterstitialAd();
  corvaneService->ShowInterstitialAd();
  interstitial.Empty();
}

void BUADProvider::OnInterstitialAdCloseEvent() {
  interstitial.Empty();
  CloseEvent.Raise(AdsResult::Finished);
  LoadInterstitialAd();
}

void BUADProvider::LoadBannerAd() {
  if (banner.BeginLoading()) corvaneService->LoadBannerAd(banner.id);
}

bool BUADProvider::ShowOrLoadBannerAd() {
  if (!corvaneService->IsBannerAdReady()) {
    LoadBannerAd();
    return false;
  }
  corvaneService->ShowBannerAd();
  // The slot is freed while the banner is on screen, so that the refresh task can load the next
  // one.
  banner.Empty();
  return true;
}

void BUADProvider::DestroyBannerAd() {
  corvaneService->DestroyBannerAD();
  banner.Empty();
}

void BUADProvider::OnBannerAdLoadEvent(bool isSuccess) {
  banner.EndLoading(isSuccess);
  if (!isSuccess) corvaneAdProvider->ChooseNextProviderShowImmediately("", AdsType::BannerAds);
}

void BUADProvider::StartBannerAdRefreshTask() {
  // Stopping the old task keeps a single wait pending. If this is called 200 seconds into a wait,
  // the full 600 seconds begin again.
  autoRefreshBannerTask.Stop();
  autoRefreshBannerTask = TimeService::Instance()->Schedule({this, &BUADProvider::AutoRefreshBanner},
                                                            TimeSpan::FromSeconds(BannerRefreshInterval));
}

// Each run schedules the following one, so the cycle lasts until DestroyAd stops the handle.
void BUADProvider::AutoRefreshBanner() {
  LoadBannerAd();
  StartBannerAdRefreshTask();
}

}  // namespace platform
