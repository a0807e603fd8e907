/*
 * Tests DateTime and TimeSpan through their tick counts, their text and the binary form that
 * carries a local time between zones. ScopedTimeZone sets the zone within a scope, so the expected
 * offsets do not depend on the machine.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace engine {
namespace {

TEST(DateTime, CountsTicksFromYearOneAndStopsAtTheCalendarsEnds) {
  // 719,162 days of 864,000,000,000 ticks each, a tick being 100 nanoseconds.
  EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1).ticks, 621'355'968'000'000'000);
  EXPECT_EQ((DateTime{} - TimeSpan::FromDays(1)).ToIso(), "0001-01-01T00:00:00");
  EXPECT_EQ((DateTime{1} + TimeSpan::FromDays(1e30)).ToIso(), "9999-12-31T23:59:59.9999999");
}

TEST(DateTime, IsoTextCarriesTheOffsetOfItsSeason) {
  const ScopedTimeZone zone(ScopedTimeZone::kCentralEurope);
  // The two texts of 31 March are one minute apart, on either side of the change to summer time.
  for (const char* text : {"2024-02-29T23:59:59.12+01:00", "2024-03-31T01:59:00+01:00", "2024-03-31T03:00:00+02:00",
                           "2024-07-01T12:00:00Z", "0001-01-01T00:00:00+01:00", "0001-01-01T00:00:00"}) {
    const DateTime time = DateTime::Parse(text).value();
    EXPECT_EQ(time.ToIso(), text);
    EXPECT_EQ(DateTime::FromBinary(time.ToBinary()).ToIso(), text);
  }
  // 08:00 at +08:00 is midnight UTC, which is 02:00 in the zone's summer.
  EXPECT_EQ(DateTime::Parse("2024-07-01T08:00:00+08:00")->ToIso(), "2024-07-01T02:00:00+02:00");
  for (const char* text : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T10:00:00x", "99999999999-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, LocalTimeTravelsAsUtc) {
  int64_t binary = 0;
  {
    // POSIX zone texts count westward, so CST-8 is eight hours ahead of UTC and 08:00 there is
    // midnight UTC.
    const ScopedTimeZone sender("CST-8");
    binary = DateTime::FromCalendar(2024, 1, 1, 8).ToBinary();
  }
  // The ticks are those of UTC, and the top bit marks the time as local.
  EXPECT_EQ(static_cast<uint64_t>(binary), DateTime::FromCalendar(2024, 1, 1).ticks | uint64_t{2} << 62);
  const ScopedTimeZone receiver("EST5");
  EXPECT_EQ(DateTime::FromBinary(binary).ToIso(), "2023-12-31T19:00:00-05:00");
  // All 62 tick bits are set, which lies far beyond the year 9999.
  EXPECT_THROW(DateTime::FromBinary(0x3FFF'FFFF'FFFF'FFFF), std::out_of_range);
}

TEST(TimeSpan, ReadsWhatItWrites) {
  EXPECT_EQ(TimeSpan::Parse("00:10:00"), TimeSpan::FromMinutes(10));
  for (const char* text : {"00:00:00", "-3.04:05:06.5", "23:59:59.0000001"})
    EXPECT_EQ(TimeSpan::Parse(text)->ToString(), text);
  for (const char* text : {"", "10", "00:60:00", "1.", "99999999999.00:00:00"})
    EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

}  // namespace
}  // namespace engine
