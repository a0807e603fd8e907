/*
 * Moves the clock forward, and once back, to check what the server does with time: hearts that
 * refill, videos that count down and the change of day at midnight. Sleep passes time within a
 * session and Relaunch passes it between two sessions, and both must lead to the same totals.
 * Durations come from the tables, so the tests hold when those are retuned.
 */
#include "server/rules_test.h"

namespace server {
namespace {

class ClockTest : public RulesTest {
 protected:
  static TimeSpan Intervals(double count) {
    return TimeSpan::FromSeconds(count * Tables().heartConfig->RestoreDuration.TotalSeconds());
  }
  static int Hearts() { return Me().Heart()->Amount(); }
  static AdvertisementItemState& GoldVideo() { return *Progress().AdItemStates().At("Ad_FreeGold"); }

  void Watch(AdCategory category = AdCategory::FreeGold) {
    Server().SyncViewAdState(category);
    Step();
  }

  // Asks for the countdown and waits for its reply: whether one is running, and the time left.
  // With full hearts it is false and zero.
  std::tuple<bool, TimeSpan> Countdown() {
    Server().GetHeartRefillCountdown();
    return Await(Facade().ReplyHeartRefillCountdownEvent);
  }
};

TEST_F(ClockTest, HeartsReturnWhilePlayingWhileAsleepAndWhileClosed) {
  EXPECT_EQ(Countdown(), std::tuple(false, TimeSpan()));
  ANSWERS(UseHeart, (0), InvalidAmount);
  ANSWERS(UseHeart, (6), NotEnoughHeart);
  ANSWERS(UseHeart, (1), Success);
  // From 5 hearts, 1 is spent, half an interval passes and the other 4 are spent. The next half
  // completes the first wait, so 1 heart is back; 2.25 intervals more make 3, with 0.25 left over.
  Sleep(Intervals(0.5));
  ANSWERS(UseHeart, (4), Success);
  Sleep(Intervals(0.5));
  EXPECT_EQ(Hearts(), 1) << "Spending must not restart the wait";
  Sleep(Intervals(2.25));
  EXPECT_EQ(Hearts(), 3);

  // The leftover counts on: 0.25 + 1.25 = 1.5 intervals give one heart and leave half an interval
  // to wait.
  Relaunch(Intervals(1.25));
  EXPECT_EQ(Hearts(), 4);
  EXPECT_NEAR(std::get<1>(Countdown()).TotalSeconds(), Intervals(0.5).TotalSeconds(), 2);
  // A clock set back takes no hearts away, and a long absence refills them to 5 and no further.
  Relaunch(Intervals(-3));
  EXPECT_EQ(Hearts(), 4);
  Relaunch(Intervals(20));
  EXPECT_EQ(Hearts(), 5);

  ANSWERS(BuyHeart, ("Nothing"), InvalidItemID);
  // A bought heart may exceed the 5 of the refill, which then neither adds to the 6 nor trims
  // them.
  ANSWERS(BuyHeart, ("Heart_One"), Success);
  Sleep(Intervals(2));
  EXPECT_EQ(Hearts(), 6);
}

TEST_F(ClockTest, AVideoWaitsOutItsCountdownUntilTheDaysLimit) {
  const auto row = Tables().GetAdvertisementItemData(AdCategory::FreeGold);
  const int reward = row->RewardItems.at(0).Amount;
  Watch();
  // The second view falls into the countdown and the banner pays no gold, so one reward is all
  // there is.
  Watch();
  Watch(AdCategory::Banner);
  EXPECT_EQ(Me().Gold(), reward);
  Relaunch(row->CountDown - TimeSpan::FromMinutes(1));
  EXPECT_EQ(GoldVideo().ItemState(), AdsItemSate::CountDown);
  Sleep(TimeSpan::FromMinutes(1));
  EXPECT_EQ(GoldVideo().ItemState(), AdsItemSate::CountDownComplete);

  // One view has been paid already. With DailyCount + 1 more, the last two go past the day's limit
  // and earn nothing.
  for (int view = 0; view < row->DailyCount + 1; ++view) {
    Watch();
    Sleep(row->CountDown);
  }
  EXPECT_EQ(Me().Gold(), reward * row->DailyCount);
  EXPECT_EQ(GoldVideo().ItemState(), AdsItemSate::Finish);
  // The limit of one category does not block another.
  Watch(AdCategory::FreeHeart);
  EXPECT_GT(Hearts(), 5);

  Relaunch(TimeSpan::FromDays(1));
  EXPECT_EQ(std::pair(GoldVideo().ViewCount(), GoldVideo().ItemState()), std::pair(0, AdsItemSate::CountDownComplete));
}

TEST_F(ClockTest, MidnightRenewsTheDayOnceEvenAcrossARestart) {
  int renewals = 0;
  Facade().ResetDailyMissionEvent.Add(this, [&] { ++renewals; });
  const auto yesterdays = Progress().DailyMissionItems().Values();
  const DateTime midnight = NextMidnight(Time::Now());
  Sleep(midnight - Time::Now() - TimeSpan::FromMinutes(1));
  Watch();
  // With a minute left in the day, the countdown is cut short at midnight.
  EXPECT_EQ(GoldVideo().EndCountDownTime(), midnight);
  EXPECT_EQ(renewals, 0);
  Sleep(TimeSpan::FromMinutes(1));
  EXPECT_EQ(renewals, 1);
  EXPECT_EQ(GoldVideo().ViewCount(), 0);

  Watch();
  for (const auto& [missionID, row] : Tables().dailyMissionDataDictionary) Server().UpdateObjectiveState(row->Type, 1);
  Step();
  // Today's progress must reach the new day's records only, not those kept from yesterday.
  for (const auto& mission : yesterdays) EXPECT_EQ(mission->CurrentValue(), 0);
  // Starting again on the same day must not renew it a second time: the view and the progress of 1
  // stay.
  Relaunch(TimeSpan::FromHours(1));
  EXPECT_EQ(GoldVideo().ViewCount(), 1);
  ASSERT_EQ(Progress().DailyMissionItems().Count(), std::ssize(yesterdays));
  for (const auto& [missionID, mission] : Progress().DailyMissionItems()) EXPECT_EQ(mission->CurrentValue(), 1);
}

}  // namespace
}  // namespace server
