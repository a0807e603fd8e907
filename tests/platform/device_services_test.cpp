/*
 * Tests what the game asks of its device: clipboard, version code, notifications, analytics and
 * signing in. The notification and analytics tests install a RecordingLayer and compare what it
 * noted, and the others run on the desktop as it is. Clipboard and sign-in answers come in later
 * frames, so those tests step before they look.
 */
#include "platform/analytics/events.h"
#include "platform/device/android_utility.h"
#include "platform/device/platform_settings.h"
#include "platform/recording_layer.h"
#include "platform/social/social_controller.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using DeviceServicesTest = EngineTest;

TEST_F(DeviceServicesTest, TheClipboardIsTheSystemsAndAnswersTheLatestReader) {
  SystemUtility& system = SystemUtility::Instance();
  std::vector<std::string> read;
  system.SetClipboard("龙 \"id\"");
  // The next call takes this reader's place; if this one were still called, the test would fail.
  system.GetClipboard({this, [] { ADD_FAILURE(); }});
  system.GetClipboard({this, [&](const std::string& text) { read.push_back(text); }});
  // The write has not reached the host yet. It happens in the frames stepped below, and has to
  // come before the read for the text to be found.
  EXPECT_EQ(GetHost().Clipboard(), "");
  Step(4);
  EXPECT_THAT(read, ElementsAre("龙 \"id\""));
  EXPECT_EQ(system.GetChannelID(), "Desktop");

  AndroidUtility::Instance()->NotifyCallback(R"({"method": "OnRing", "args": "2"})");
  EXPECT_THAT(TakeWarnings(), ElementsAre("Unhandled message, method=OnRing, args=2"));
}

TEST_F(DeviceServicesTest, TheVersionCodeNeedsThreeNumbers) {
  // The parts are weighted by 10000, 100 and 1: 2.10.5 gives 20000 + 1000 + 5 = 21005. Anything
  // but three numbers gives 0.
  for (const auto& [version, code] :
       {std::pair{"1.0.2", 10002}, {"2.10.5", 21005}, {"1.0", 0}, {"1.0.2.7", 0}, {"1.x.2", 0}, {"", 0}}) {
    PlatformSettings::Load()->version = version;
    EXPECT_EQ(SystemUtility::GetVersionCode(), code) << version;
  }
}

TEST_F(DeviceServicesTest, NotificationsArePostedInTheLayersOrderOfArguments) {
  const auto layer = RecordingLayer::Install();
  const auto utility = AndroidUtility::Instance();
  // Seconds go out as milliseconds, 3600 as 3600000, and the repeat interval is 86400000, one day.
  utility->ShowNotification(4, "T", "M", 3600, true);
  // The fraction of a second is cut off, not rounded: 1.9 seconds arrive as 1000 milliseconds.
  utility->SendNotification(5, TimeSpan::FromSeconds(1.9), {.sound = false, .actions = {{"go", "Go", utility}}});
  EXPECT_THAT(layer->TakePosts(),
              ElementsAre(R"(SetRepeatingNotification[4,3600000,"T","M","M",86400000,1,null,1,1,"",)"
                          R"("notify_icon_small",8401708,"org.example.wyrmvale","default",null])",
                          testing::AllOf(testing::StartsWith(R"(SetNotification[5,1000,"","","",0,null,1,1,)"),
                                         HasSubstr(R"(["setReceiverObjectName","AndroidUtility"])"))));
}

TEST_F(DeviceServicesTest, AnEventArrivesWithItsTypesNameAndItsFields) {
  const auto layer = RecordingLayer::Install();
  SendAnalytics(Analytic::UpgradeWeapon{"W1", data::ItemType::Weapon, 3});
  SendAnalytics("EnterDungeon");
  SendAnalytics(Analytic::HurtType::Pitfall);
  // A null event only draws a warning and a number draws an error; neither reaches the layer.
  SendAnalytics(nullptr);
  SendAnalytics(5);
  EXPECT_THAT(layer->events, ElementsAre("UpgradeWeapon WeaponID=W1 Type=Weapon Level=3", "EnterDungeon", "Pitfall"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("event is null"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid event type")));
}

TEST_F(DeviceServicesTest, OfPostedEventsOnlyTheLastOfEachTypeIsSentAndOnlyWhenItHasChanged) {
  const auto layer = RecordingLayer::Install();
  const auto manager = AnalyticsManager::Instance();
  // In the first round ReviveData{1} is replaced by {2}, and both types are sent. The second round
  // ends on the same values and sends nothing. The third ends on 3, so ReviveData goes out again
  // and KilledBoss does not.
  for (const int count : {2, 2, 3}) {
    manager->PostEvent(Analytic::ReviveData{1});
    manager->PostEvent(Analytic::KilledBoss{"Warden"});
    manager->PostEvent(Analytic::ReviveData{count});
    manager->SendAll();
  }
  EXPECT_THAT(layer->events, ElementsAre("ReviveData Count=2", "KilledBoss BossID=Warden", "ReviveData Count=3"));
}

TEST_F(DeviceServicesTest, SigningInFailsOnADesktopAndCanBeTriedAgain) {
  const auto social = Spawn(R"({"SocialController": {}})")->GetComponent<SocialController>();
  std::vector<bool> outcomes;
  social->AuthenticateComplete.Add(this, [&](bool success) { outcomes.push_back(success); });
  social->Authenticate();
  Step(2);
  // Asking for the leaderboard without being signed in tries to sign in again, which gives the
  // second false.
  social->ShowLeaderboardUI();
  Step(2);
  EXPECT_THAT(outcomes, ElementsAre(false, false));
  EXPECT_FALSE(social->IsAuthenticate());
}

}  // namespace
}  // namespace platform
