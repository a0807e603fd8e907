/*
 * Tests timers, scheduled actions, calendar days and delayed activation against a clock that moves
 * by simulated frames. Time passes when a test steps or runs the engine, or hands a timer its own
 * delta. A time scale of 0 separates what follows game time from what follows real time.
 */
#include "foundation/time/time_service.h"
#include "foundation/time/time_utility.h"
#include "foundation/time/timer.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using TimeTest = EngineTest;

/// The first of January 2024 is a Monday.
DateTime January(int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime::FromCalendar(2024, 1, day, hour, minute, second);
}

TEST_F(TimeTest, ATimerRunsPastItsEndAndHeedsTheTimeScaleUnlessToldNotTo) {
  Timer timer(2), real(2, true);
  timer.Update(1);
  // At 1 of 2 seconds Exceed accepts equality, while NormalizedExceed(0.5) does not.
  EXPECT_TRUE(timer.Exceed(1));
  EXPECT_FALSE(timer.NormalizedExceed(0.5f));
  // The total is now 2.5 of 2: the normalized time stops at 1, but the remaining time goes on to
  // -0.5.
  timer.Update(1.5f);
  EXPECT_EQ(timer.NormalizedTime(), 1);
  EXPECT_EQ(Timer().NormalizedTime(), 0);

  Time::SetScale(0);
  Step();
  timer.Update();
  real.Update();
  EXPECT_EQ(timer.RemainTime(), -0.5f);
  EXPECT_GT(real.Elapsed(), 0);
}

TEST_F(TimeTest, AScheduledActionRunsOnceInRealTimeUnlessStoppedOrOrphaned) {
  Spawn(R"({"TimeService": {}})");
  const Ref<TimeService> service = TimeService::Instance();
  Time::SetScale(0);
  std::string calls;
  auto mortal = std::make_shared<Object>();
  const TimeSpan second = TimeSpan::FromSeconds(1);
  // Even without a delay the action waits for a later frame, so calls is still empty after
  // scheduling.
  service->Schedule({this, [&] { calls += "now "; }}, {});
  service->Schedule({this, [&] { calls += "due "; }}, second);
  service->Schedule({mortal.get(), [&] { calls += "orphan "; }}, second);
  service->StopTask(service->Schedule({this, [&] { calls += "stopped "; }}, second));
  // The owner dies before its second is up, which must drop its action.
  mortal.reset();
  EXPECT_EQ(calls, "");
  RunFor(0.95f);
  EXPECT_EQ(calls, "now ");
  RunFor(2);
  EXPECT_EQ(calls, "now due ");
}

TEST_F(TimeTest, DaysTurnAtMidnight) {
  using namespace TimeUtility;
  EXPECT_FALSE(IsSameDay(January(1, 23, 59, 59), January(2)));
  EXPECT_TRUE(IsNextDay(January(1, 23, 59, 59), January(2)));
  EXPECT_FALSE(IsNextDay(January(1), January(3)));
  // Midnights are counted, not hours: the two times lie 26 hours apart but two dates, and the sign
  // is negative as the second is earlier.
  EXPECT_EQ(DaysSpan(January(3, 1), January(1, 23)), -2);
  EXPECT_EQ(CeilToMidNight(January(1)), January(1));
  EXPECT_EQ(CeilToMidNight(January(1, 0, 0, 1)), January(2));
  EXPECT_EQ(CeilToDayOfWeek(January(1, 15), DayOfWeek::Tuesday), January(2));
  // Monday's own midnight has passed by 15:00, so the result is a week later, on the 8th.
  EXPECT_EQ(CeilToDayOfWeek(January(1, 15), DayOfWeek::Monday), January(8));
  EXPECT_EQ(CeilToDayOfWeek(January(1), DayOfWeek::Sunday), January(7));

  SetOneDay(TimeSpan::FromHours(1));
  // With a day of one hour, the turn from 5:59 to 6:00 starts a new day.
  EXPECT_TRUE(IsNextDay(January(1, 5, 59), January(1, 6)));
  EXPECT_TRUE(IsSameDayTimeSpan(January(1, 5, 59), January(1, 6)));
}

TEST_F(TimeTest, ADelayedObjectIsHiddenAgainAtEachActivation) {
  settings.frameSeconds = 0.1;
  Restart();
  const auto root = Spawn(R"({"DelayActiveController": {"gameObejct": "Glow", "delayTime": 0.25}, "/Glow": {}})");
  for (int life = 0; life < 2; ++life) {
    // With frames of 0.1 and a delay of 0.25, Glow is still hidden after three steps and shown
    // after the fourth.
    Step(3);
    EXPECT_FALSE(root->Find("Glow")->Active());
    Step();
    EXPECT_TRUE(root->Find("Glow")->Active());
    root->SetActive(false);
    root->SetActive(true);
  }
}

}  // namespace
}  // namespace foundation
