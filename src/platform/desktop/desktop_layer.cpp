/*
 * Supplies the device layer for a desktop, where calls meant for Java are handled inside the
 * process. Call picks a handler by class name, and Post does the same a frame later. Some results
 * are returned at once; others travel through Answer as messages to a named scene object, as a
 * bridge expects them. Analytics are logged, game services refuse, and a rewarded video is played
 * by a VideoCard.
 */
#include <fmt/ranges.h>

#include "engine/engine.h"
#include "foundation/logging/logger.h"
#include "foundation/serialization/json_extension.h"
#include "platform/ads/corvane_service_provider.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/desktop/later.h"
#include "platform/desktop/video_card.h"
#include "platform/device/android_utility.h"
#include "platform/device/device_layer.h"
#include "platform/device/platform_settings.h"
#include "platform/social/game_services.h"

namespace platform {
namespace desktop {

/// Analytics go to the debug log and nowhere else.
class AnalyticsLog final : public IAnalyticsSdk {
 public:
  // The app key and the log switch have no use here; only the channel is logged.
  void Start(const std::string&, const std::string& channel, bool) override { logger.Debug("Channel {0}", channel); }
  void SendEvent(const std::string& name, const EventAttributes& attributes) override {
    logger.Debug("{0} {1}", name, attributes);
  }
  void Measure(const std::string& measure, const EventAttributes& attributes) override {
    // Measures and events therefore look alike in the log.
    SendEvent(measure, attributes);
  }

 private:
  const EngineLogger logger{typeid(AnalyticsLog)};
};

/// A desktop has no game service: whatever is asked of it fails.
class NoGameServices final : public IGameServices {
 public:
  bool IsSignedIn() const override { return false; }
  void SignIn(Callback<void(bool)> done) override {
    // The refusal is queued, so the caller's callback runs in a later frame and not inside SignIn.
    // The other callbacks of this class are deferred in the same way.
    Later([done] { done(false); });
  }
  void SignOut() override {}
  void PlacePopupsAtTop() override {}

  void ShowAchievements() override {}
  void ShowLeaderboards() override {}
  void LoadScores(const std::string&, Callback<void(const Json::Array&)> done) override {
    // An empty list of scores stands for the failure.
    Later([done] { done({}); });
  }
  void ReportScore(const std::string&, int64_t) override {}
  void ReportProgress(const std::string&, float) override {}

  bool IsCaptureSupported() const override { return false; }
  void GetCaptureCapabilities(Callback<void(ResponseStatus, CaptureCapabilities)> done) override {
    Later([done] { done(ResponseStatus::NotAuthorized, {}); });
  }
  void IsFileCaptureAvailable(Callback<void(ResponseStatus, bool)> done) override {
    Later([done] { done(ResponseStatus::NotAuthorized, false); });
  }
  void ShowCaptureOverlay() override {}
};

/// Stands for a phone's Java classes. It connects to nothing.
class DesktopLayer final : public Object, public DeviceLayer {
 public:
  // Any class other than the two bridges is an error and throws.
  Json Call(const JavaCall& call) override {
    if (call.className == AndroidUtility::JavaClassName) return CallUtility(call);
    if (call.className == CorvaneServiceProvider::JavaClassName) return CallAdvertisements(call);
    throw std::invalid_argument(fmt::format("There is no class {0}", call.className));
  }
  void Post(JavaCall call) override {
    // The result of Call is dropped, and an unknown class throws only once the queued call runs.
    Later([self = Ref(this), call = std::move(call)] { self->Call(call); });
  }

  /// Its videos need no internet.
  bool IsInternetReachable() const override { return true; }
  IAnalyticsSdk& Analytics() override { return analytics; }
  IGameServices& GameServices() override { return gameServices; }

 private:
  static Json CallUtility(const JavaCall& call) {
    Host& host = Engine::Current().GetHost();
    if (call.method == "GetChannelID") return PlatformSettings::Load()->channelID;
    if (call.method == "SetClipboard") {
      // The text is the second argument; the first is the label that AndroidUtility::SetClipboard
      // puts before it.
      host.SetClipboard(call.arguments.at(1).AsText());
    } else if (call.method == "GetClipboard") {
      // The clipboard is read now, but its text reaches the bridge's "OnGetClipboard" handler in a
      // later frame.
      Answer("AndroidUtility", "OnGetClipboard", host.Clipboard());
    } else {
      // Whatever else is asked, such as "SetNotification", is written to the log with its
      // arguments and nothing is shown.
      Log::Info("Notifications: {0} {1}", call.method, Json(call.arguments).Dump());
    }
    return nullptr;
  }

  /// The card needs no loading, so it is ready unless it is showing. Banners and interstitials never are.
  Json CallAdvertisements(const JavaCall& call) {
    // Nothing in this class resets the card, so being ready again depends on the Ref testing empty
    // once VideoCard::End has destroyed it.
    if (call.method == "CheckRewardVideoAdIsReady") return !card;
    if (call.method == "IsBannerAdReady") return false;
    if (call.method == "LoadRewardVideoAd") AnswerAds("OnAdLoadingStatusChanged", AdLoadStatus::Success);
    // While a card is showing, a further request is ignored and gets no answer.
    if (call.method == "OpenRewardVideoAd" && !card) card = VideoCard::Show({this, &DesktopLayer::OnCardEnded});
    return nullptr;
  }

  // Both answers are queued in this order, so the close arrives before the verdict. A card closed
  // early still gets a verdict, with Close in place of Reward.
  void OnCardEnded(bool watched) {
    AnswerAds("OnRewardVideoAdPlayClose", AdOpenStatus::Close);
    AnswerAds("OnRewardVideoAdPlayRewardVerify", watched ? AdOpenStatus::Reward : AdOpenStatus::Close);
  }

  template <class Status>
  static void AnswerAds(std::string method, Status status) {
    // The status becomes JSON text and is then carried as the args of a JavaMessage.
    Answer("CorvaneServiceProvider", std::move(method), JsonExtension::ToJson(AdAnswer<Status>{.status = status}));
  }

  // Analytics() and GameServices() hand out references to these members, which are valid only as
  // long as the layer lives.
  AnalyticsLog analytics;
  NoGameServices gameServices;
  Ref<VideoCard> card;
};

}  // namespace desktop

std::shared_ptr<DeviceLayer> DeviceLayer::CreateNative() { return std::make_shared<desktop::DesktopLayer>(); }

}  // namespace platform
