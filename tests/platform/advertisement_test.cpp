/*
 * Tests video and banner ads from the request to the result and the payout. AdvertisementTest
 * collects the results that the callback receives. VideoCardTest uses the card that the desktop
 * shows, and AdBridgeTest installs a RecordingLayer and sends the phone's ad messages itself, as
 * JSON. Results and posts are compared in order, so the sequence of steps in a test matters.
 */
#include "data/mirrors/player_character.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/events/ui_queries.h"
#include "foundation/serialization/json_extension.h"
#include "game_support/game_test.h"
#include "platform/ads/advertisement_helper.h"
#include "platform/ads/advertisement_manager.h"
#include "platform/ads/corvane_ad_provider.h"
#include "platform/ads/corvane_service_provider.h"
#include "platform/device/platform_settings.h"
#include "platform/recording_layer.h"
#include "presentation/audio/game_audio_manager.h"

namespace platform {
namespace {

using data::AdCategory;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AdsResult;

class AdvertisementTest : public GameTest {
 protected:
  bool ShowVideo(AdCategory category = AdCategory::FreeSoul) {
    return AdvertisementHelper::ShowVideoAD(category, {this, [this](AdsResult result) { results.push_back(result); }});
  }
  static int64_t Soul() { return data::PlayerCharacter::Instance().Soul(); }

  std::vector<AdsResult> results;
};

/// Down to the desktop's card.
class VideoCardTest : public AdvertisementTest {
 protected:
  VideoCardTest() {
    // The card mutes the music while it is up, so the tests need a music source to watch.
    const auto audio = Instantiate(Templates::Load<presentation::GameAudioManager>("Audio/GameAudioManager"));
    audio->FadeBgm(0, "HubMusic");
    music = audio->Self().Find("HubMusic")->GetComponent<AudioSource>();
    Step(2);
  }

  void TapClose() {
    const Vec2 point = UiQueries::ScreenCenter(*Scenes::FindObject("CloseVideo")).value();
    // Each phase gets its own frame, so the touch is seen to begin before it ends.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Input::PostTouch(0, phase, point);
      Step();
    }
  }

  Ref<AudioSource> music;
  // Read while the fixture is built, after the base has launched the game and before any video can
  // pay.
  const int64_t soulBefore = Soul();
};

TEST_F(VideoCardTest, WatchedToItsEndItPaysAndGivesTheSoundBack) {
  EXPECT_TRUE(AdvertisementHelper::CheckVideoADAvailable(AdCategory::FreeSoul));
  ShowVideo();
  // The card lasts about three seconds: at 2.9 there is no result yet, and 0.3 later, at 3.2,
  // there is.
  RunFor(2.9f);
  EXPECT_TRUE(music->Mute());
  EXPECT_THAT(results, IsEmpty());

  // A second request while the card is up is answered NotReady at once; the first goes on, with
  // the music still muted.
  ShowVideo();
  EXPECT_THAT(results, ElementsAre(NotReady));
  EXPECT_TRUE(music->Mute());

  RunFor(0.3f);
  EXPECT_THAT(results, ElementsAre(NotReady, Finished));
  EXPECT_FALSE(music->Mute());
  EXPECT_GT(Soul(), soulBefore);
  EXPECT_FALSE(Scenes::FindObject("CloseVideo"));
  EXPECT_FALSE(AdvertisementHelper::CheckAdStateAvailable(AdCategory::FreeSoul));
}

TEST_F(VideoCardTest, ClosedEarlyItPaysNothingEvenInAPausedGame) {
  // Scaled time stands still from here, so the card has to open and close without it.
  Time::SetScale(0);
  ShowVideo();
  Step(60);
  TapClose();
  Step(5);
  EXPECT_THAT(results, ElementsAre(Failed));
  EXPECT_FALSE(music->Mute());
  EXPECT_EQ(Soul(), soulBefore);
  EXPECT_TRUE(AdvertisementHelper::CheckVideoADAvailable(AdCategory::FreeSoul));
}

/// Against a layer whose answers the test gives.
class AdBridgeTest : public AdvertisementTest {
 protected:
  static void Answer(std::string method, std::string_view status) {
    // Doubled braces are fmt's way to write single ones. The arguments are themselves JSON text
    // inside the outer message, so the receiver parses twice.
    const JavaMessage message{std::move(method), fmt::format(R"({{"status": "{}"}})", status)};
    CorvaneServiceProvider::Instance()->NotifyCallback(JsonExtension::ToJson(message));
  }
  static void Close() { Answer("OnRewardVideoAdPlayClose", "Close"); }
  static void Reward() { Answer("OnRewardVideoAdPlayRewardVerify", "Reward"); }

  std::shared_ptr<RecordingLayer> layer = RecordingLayer::Install();
};

TEST_F(AdBridgeTest, TheRewardMayComeBeforeTheCloseOrHalfASecondAfterIt) {
  ShowVideo();
  Reward();
  Close();
  Step();
  EXPECT_THAT(results, ElementsAre(Finished));
  // The second load fetches the next video once the first has been used.
  EXPECT_THAT(layer->TakePosts(), ElementsAre(R"(LoadRewardVideoAd["000000000"])", R"(OpenRewardVideoAd["000000000"])",
                                              R"(LoadRewardVideoAd["000000000"])"));
  // A close without a reward is not settled at once: a reward 0.4 seconds later still gives
  // Finished, while at 0.6 the result is already Failed and the late reward changes nothing.
  for (const float delay : {0.4f, 0.6f}) {
    ShowVideo();
    Close();
    RunFor(delay);
    Reward();
    Step();
  }
  EXPECT_THAT(results, ElementsAre(Finished, Finished, Failed));
  // One event for each of the three videos, the failed one included.
  EXPECT_THAT(layer->events, testing::AllOf(testing::SizeIs(3), testing::Each("WatchVedioAD ItemID=Ad_FreeSoul")));
}

TEST_F(AdBridgeTest, WhatCannotBeShownIsAnsweredAtOnce) {
  layer->adsAreReady = false;
  ShowVideo();
  // The ads are still not ready here, yet the answer changes to NetworkNotReachable, so the
  // network takes precedence.
  layer->reachable = false;
  ShowVideo();
  // This category is turned down by the return value alone, and no third result is added.
  EXPECT_FALSE(ShowVideo(AdCategory::Splash));
  EXPECT_THAT(results, ElementsAre(NotReady, NetworkNotReachable));
}

TEST_F(AdBridgeTest, AMalformedAnswerIsLoggedAndChangesNothing) {
  ShowVideo();
  // The last of these is a sound message whose inner arguments are broken, so it fails only at the
  // second parse. Each input must leave exactly one error, and TakeErrors clears it for the next
  // round.
  for (const char* json : {"", "[1]", R"({"method": "OnRewardVideoAdPlayClose", "args": "{oops"})"}) {
    CorvaneServiceProvider::Instance()->NotifyCallback(json);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << json;
  }
  Answer("OnSomethingNew", "Close");
  // Longer than the half second that a close waits for its reward, so an unknown method mistaken
  // for a close would have shown up as Failed.
  RunFor(1);
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(AdBridgeTest, ABannerIsShownOnceAndAskedForAgainEveryTenMinutes) {
  PlatformSettings::Load()->BannerId = "b";
  AdvertisementManager& manager = AdvertisementManager::Instance();
  Answer("OnBannerAdLoad", "Success");
  // Drops the posts made so far, so the comparison below begins with the first show.
  layer->TakePosts();
  manager.ShowImmediately("", AdsType::BannerAds);
  manager.ShowImmediately("", AdsType::BannerAds);
  // One second past ten minutes (600), so exactly one new load is due.
  Sleep(TimeSpan::FromSeconds(601));
  manager.CloseImmediately("");
  EXPECT_THAT(layer->TakePosts(), ElementsAre("ShowBannerAd[]", R"(LoadBannerAd["b"])", "CloseBannerAd[]"));
}

TEST_F(AdBridgeTest, AChineseDeviceUsesItsCountrysNetworks) {
  // Both languages are Chinese, and the country part decides: the CN entry set below names no
  // network, which leaves zh-CN without a video, while zh-TW is not touched by it.
  for (const auto& [language, hasNetwork] : {std::pair{"zh-TW", true}, {"zh-CN", false}}) {
    settings.language = language;
    // The language is set before the relaunch, so that the new launch starts with it; the
    // configuration is changed afterwards, on the asset that this launch uses.
    Relaunch();
    Assets::Load<AdProviderConfig>("Advertisement/AdProviderConfig")->countryAdUnits = {
        {"CN", {{.adsType = AdsType::RewardedVideo}}}};
    EXPECT_EQ(AdvertisementHelper::CheckVideoADAvailable(AdCategory::Revive), hasNetwork) << language;
  }
}

}  // namespace
}  // namespace platform
