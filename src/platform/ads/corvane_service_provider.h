#pragma once

#include <string>

#include "engine/core/flags.h"
#include "platform/device/java_bridge.h"
#include "platform/device/service_provider.h"

namespace platform {

enum class AdLoadStatus { None, Success, Failed };
enum class AdOpenStatus { None, Open, Show, Close, Fail, Success, Complete, Reward };

/// The argument of the advertisement bridge's answers.
template <class Status>
struct AdAnswer {
  static void Describe(Type<AdAnswer>& type) {
    type.template Fields<&AdAnswer::adID, &AdAnswer::status, &AdAnswer::code, &AdAnswer::msg>();
  }

  std::string adID;
  Status status = Status::None;
  int code = 0;
  std::string msg;
};
using AdLoadingStatusChanged = AdAnswer<AdLoadStatus>;
using AdsOpenResult = AdAnswer<AdOpenStatus>;

/// What has been heard of the video being shown. The reward and the close come in either order.
enum class AdsState { None = 0, Show = 1, Rewarded = 2, Closed = 4, Completed = 7 };
FLAG_OPERATORS(AdsState);

/// The bridge to the advertisement network. It turns the layer's answers into events and decides how a video ended.
class CorvaneServiceProvider : public JavaBridge,
                               public IServiceProvider,
                               public PersistentSingleton<CorvaneServiceProvider> {
 public:
  static constexpr std::string_view JavaClassName = "dez.evudozodavu.provider.basecorvane.CSJServiceProvider";

  CorvaneServiceProvider() : JavaBridge(JavaClassName) {}

  bool IsReady() const override { return pluginInitialized; }
  void Setup(const Ref<IServiceProviderListener>&) override { pluginInitialized = true; }
  void RequestPermissionIfNecessary() const { PostToJava("RequestPermissionIfNecessary"); }

  bool IsRewardVideoAdReady(const std::string& id) const {
    return CallJava("CheckRewardVideoAdIsReady", {id}).AsBool();
  }
  void LoadVideoAdData(const std::string& id) const { PostToJava("LoadRewardVideoAd", {id}); }
  void ShowVideoAd(const std::string& id);

  void LoadInterstitialAd(const std::string& id) const { PostToJava("LoadInteractionAd", {id}); }
  void ShowInterstitialAd() const { PostToJava("ShowInteractionAd"); }

  bool IsBannerAdReady() const { return CallJava("IsBannerAdReady").AsBool(); }
  void LoadBannerAd(const std::string& id) const { PostToJava("LoadBannerAd", {id}); }
  void ShowBannerAd() const { PostToJava("ShowBannerAd"); }
  void DestroyBannerAD() const { PostToJava("CloseBannerAd"); }

  // Each load event tells whether it succeeded.
  Event<bool> RewardVideoAdLoadEvent;
  Event<bool> InterstitialAdLoadEvent;
  Event<bool> BannerAdLoadEvent;
  /// Tells whether the reward is due.
  Event<bool> RewardVideoAdCloseEvent;
  Event<> InterstitialAdCloseEvent;

 private:
  void OnWake() override;
  void OnFrame() override;

  template <class Answer, class Action>
  void Handle(std::string callback, Action action);
  void OnVideoClosed();
  void OnRewardVerified(AdOpenStatus status);
  void EndVideo(bool rewarded);

  bool pluginInitialized = false;
  AdsState adsState = AdsState::None;
  /// For how much game time a closed video has waited for its reward.
  float timeout = 0;
};

}  // namespace platform
