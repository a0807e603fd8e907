/*
 * Translates named messages from the Java layer into typed events, and holds back a video's close
 * event until it is known whether the reward was earned. OnWake registers a handler per message;
 * those for the video only set flags in adsState and the timeout. OnFrame reads both and ends the
 * video through EndVideo.
 */
#include "platform/ads/corvane_service_provider.h"

#include <limits>

#include "foundation/serialization/json_extension.h"

namespace platform {
namespace {

constexpr float kRewardGraceSeconds = 0.5f;

// Keeps a reference to the event, so the event must live as long as the handler that holds this
// lambda.
auto RaiseOutcome(const Event<bool>& event) {
  return [&event](AdLoadStatus status) { event.Raise(status == AdLoadStatus::Success); };
}

}  // namespace

REGISTER_TYPE(CorvaneServiceProvider, JavaBridge);

template <class Answer, class Action>
void CorvaneServiceProvider::Handle(std::string callback, Action action) {
  messageHandlers.Add(std::move(callback), [action](const std::string& args) {
    // An empty or null answer is read as status None, which counts as a failed load or as no
    // reward.
    const auto answer = args.empty() ? nullptr : JsonExtension::FromJson<std::shared_ptr<Answer>>(args);
    action(answer ? answer->status : Answer().status);
  });
}

// The layer also sends "OnRewardVideoAdPlayFailed", "OnRewardVideoAdPlayEnd" and "OnInteractionAdAdShow", which
// change nothing.
void CorvaneServiceProvider::OnWake() {
  Handle<AdLoadingStatusChanged>("OnAdLoadingStatusChanged", RaiseOutcome(RewardVideoAdLoadEvent));
  Handle<AdLoadingStatusChanged>("OnInterstitialAdLoad", RaiseOutcome(InterstitialAdLoadEvent));
  Handle<AdLoadingStatusChanged>("OnBannerAdLoad", RaiseOutcome(BannerAdLoadEvent));
  Handle<AdsOpenResult>("OnRewardVideoAdPlayClose", [this](AdOpenStatus) { OnVideoClosed(); });
  Handle<AdsOpenResult>("OnRewardVideoAdPlayRewardVerify", [this](AdOpenStatus status) { OnRewardVerified(status); });
  Handle<AdsOpenResult>("OnInteractionAdAdDismiss", [this](AdOpenStatus) { InterstitialAdCloseEvent.Raise(); });
  Handle<AdsOpenResult>("OnInteractionAdAdRender", [this](AdOpenStatus status) {
    // An interstitial that could not be drawn is reported as closed, so that its listener frees
    // the slot and loads another.
    if (status == AdOpenStatus::Fail) InterstitialAdCloseEvent.Raise();
  });
}

void CorvaneServiceProvider::ShowVideoAd(const std::string& id) {
  // Assigned rather than added, which drops flags left by late messages of an earlier video.
  adsState = AdsState::Show;
  PostToJava("OpenRewardVideoAd", {id});
}

void CorvaneServiceProvider::OnVideoClosed() {
  adsState |= AdsState::Closed;
  timeout = 0;
}

void CorvaneServiceProvider::OnRewardVerified(AdOpenStatus status) {
  // Nothing is left to wait for, even in a paused game, whose time does not pass.
  timeout = std::numeric_limits<float>::infinity();
  if (status == AdOpenStatus::Reward) adsState |= AdsState::Rewarded;
}

// Show and Closed make 5, which waits for the reward; Rewarded adds 2 and gives 7, Completed, in
// whichever order they came. Show and Rewarded alone make 3, so a reward does not end a video
// still open. At 5, a timeout above 0.5 ends it unrewarded.
void CorvaneServiceProvider::OnFrame() {
  if (adsState == AdsState::Completed) return EndVideo(true);
  if (adsState != (AdsState::Show | AdsState::Closed)) return;
  timeout += Time::Delta();
  if (timeout > kRewardGraceSeconds) EndVideo(false);
}

void CorvaneServiceProvider::EndVideo(bool rewarded) {
  // First, since a listener may start the next video.
  adsState = AdsState::None;
  RewardVideoAdCloseEvent.Raise(rewarded);
}

}  // namespace platform
