/*
 * Answers questions about days from ticks, using two kinds of day. The game day has an adjustable
 * length shared through DayLength, and GameDay numbers these days from tick zero; the calendar day
 * comes from Date(). SetOneDay therefore shifts IsSameDay, IsNextDay and both Ceil functions at
 * once, while DaysSpan and IsSameDayTimeSpan stay with the calendar.
 */
#include "foundation/time/time_utility.h"

#include "engine/core/service.h"
#include "engine/core/time.h"

namespace foundation::TimeUtility {
namespace {

constexpr TimeSpan kCalendarDay{TimeSpan::kTicksPerDay};
constexpr int kDaysPerWeek = 7;

struct DayLength : Service<DayLength> {
  TimeSpan oneDay = kCalendarDay;
};

int64_t GameDay(DateTime time) { return time.ticks / OneDay().ticks; }

/// The calendar begins on a Monday.
int Weekday(DateTime time) { return (DaysSpan({}, time) + static_cast<int>(DayOfWeek::Monday)) % kDaysPerWeek; }

}  // namespace

TimeSpan OneDay() { return DayLength::Instance().oneDay; }

void SetOneDay(TimeSpan length) {
  // The length is used as a divisor, so zero must never be stored.
  if (length.ticks <= 0) throw std::invalid_argument("A day needs a length");
  DayLength::Instance().oneDay = length;
}

void ResetOneDay() { SetOneDay(kCalendarDay); }

DateTime Now() { return Time::Now(); }

uint32_t UnixNow() {
  return static_cast<uint32_t>((Time::UtcNow() - DateTime::FromCalendar(1970, 1, 1)).ticks / TimeSpan::kTicksPerSecond);
}

bool IsSameDay(DateTime first, DateTime second) { return GameDay(second) == GameDay(first); }
bool IsNextDay(DateTime first, DateTime second) { return GameDay(second) == GameDay(first) + 1; }
bool IsSameDayTimeSpan(DateTime first, DateTime second) { return first.Date() == second.Date(); }
int DaysSpan(DateTime start, DateTime end) { return (end.Date() - start.Date()).Days(); }

DateTime CeilToMidNight(DateTime time) {
  const int64_t day = OneDay().ticks;
  // The outer remainder keeps a time that is already on a boundary: with a day of 10 ticks, 23
  // gains 7, and 30 gains 0 rather than 10.
  return DateTime{time.ticks} + TimeSpan{(day - time.ticks % day) % day};
}

DateTime CeilToDayOfWeek(DateTime time, DayOfWeek day) {
  const DateTime midnight = CeilToMidNight(time);
  // The added week keeps the remainder from going negative: from a Wednesday to Monday is (1 - 3 +
  // 7) % 7 = 5 days, and the same weekday gives 0.
  const int daysAhead = (static_cast<int>(day) - Weekday(midnight) + kDaysPerWeek) % kDaysPerWeek;
  return midnight + TimeSpan{daysAhead * OneDay().ticks};
}

DateTime TruncateMillisecond(DateTime time) { return time - TimeSpan{time.ticks % TimeSpan::kTicksPerSecond}; }

}  // namespace foundation::TimeUtility
