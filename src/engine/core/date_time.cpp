/*
 * Converts times and spans between ticks and calendar dates, text and a packed 64-bit form. Sums
 * of ticks stop at the limits of the integer, and calendar times are then clamped to the years 1
 * to 9999, so arithmetic neither overflows nor leaves the calendar. Local times are tied to UTC
 * through the offset that UtcOffsetSeconds gives for an instant. Parsing goes through TimeScanner,
 * which carries on after a mistake and reports it at the end.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/system/time_zone.h"

namespace engine {
namespace {

constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = TimeSpan::kTicksPerDay;
constexpr int kFractionDigits = 7;
constexpr int64_t kDaysBefore1970 = 719'162;
/// The end of the year 9999.
constexpr int64_t kLastTick = 3'652'059 * kDay - 1;

// The last tick of the calendar is about 3.16e18 and 2^62 about 4.61e18, so the ticks leave the
// two top bits free for the kind.
constexpr int kKindShift = 62;
constexpr uint64_t kTickMask = (uint64_t{1} << kKindShift) - 1;

// The room left is tested before adding, since signed overflow is undefined.
int64_t SaturatedSum(int64_t a, int64_t b) {
  using Limits = std::numeric_limits<int64_t>;
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::min() - b) return Limits::min();
  return a + b;
}

// The lowest int64_t has no positive counterpart, so it is raised by one before its sign is
// turned.
int64_t Negated(int64_t ticks) { return -std::max(ticks, -std::numeric_limits<int64_t>::max()); }

DateTime Clamped(int64_t ticks, DateTimeKind kind) { return {Clamp(ticks, 0, kLastTick), kind}; }

int64_t OffsetAtUtc(int64_t utcTicks) {
  return UtcOffsetSeconds((utcTicks - kDaysBefore1970 * kDay) / kSecond) * kSecond;
}

/// The first look-up finds roughly the instant; the second is right on either side of a change of the clocks.
int64_t OffsetAtLocal(int64_t localTicks) { return OffsetAtUtc(localTicks - OffsetAtUtc(localTicks)); }

std::chrono::year_month_day CalendarDate(int64_t ticks) {
  return std::chrono::sys_days{std::chrono::days{ticks / kDay - kDaysBefore1970}};
}

std::optional<int64_t> MidnightTicks(int year, int month, int day) {
  // The ranges are tested before the date is built: chrono accepts year 0 and years past 9999, and
  // its month and day need not keep a number above 255. What is left for ok() is a day its month
  // lacks, such as 30 February.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const std::chrono::year_month_day date = std::chrono::year{year} / month / day;
  if (!date.ok()) return std::nullopt;
  return (std::chrono::sys_days{date}.time_since_epoch().count() + kDaysBefore1970) * kDay;
}

/// "hh:mm:ss" and as many fraction digits as are needed.
std::string ClockText(int64_t ticksOfDay) {
  std::string text =
      fmt::format("{:02}:{:02}:{:02}", ticksOfDay / kHour, ticksOfDay / kMinute % 60, ticksOfDay / kSecond % 60);
  if (ticksOfDay % kSecond == 0) return text;
  text += fmt::format(".{:07}", ticksOfDay % kSecond);
  // Half a second gives ".5000000" and is cut to ".5". The return above guarantees a digit other
  // than 0, so the cut stops behind the point.
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

/// Walks a text from left to right and remembers whether anything was amiss.
class TimeScanner {
 public:
  explicit TimeScanner(std::string_view text) : rest(text) {}

  // Text left over counts as a failure too, so callers must ask this after their last step.
  bool Succeeded() const { return !failed && rest.empty(); }

  // Suits optional marks, as a missing one is no failure; Expect is for those that must be there.
  bool Take(char mark) {
    if (!rest.starts_with(mark)) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Expect(char mark) { failed |= !Take(mark); }

  // Reads all digits in a row, however many. The running value is capped at one above the limit,
  // so a long number cannot overflow yet is still seen as too large: "75" with a limit of 59
  // becomes 60, sets `failed` and returns 59. Callers can therefore go on calculating with a
  // result in range.
  int Number(int largest) {
    failed |= !AtDigit();
    int64_t number = 0;
    while (AtDigit()) number = std::min<int64_t>(number * 10 + TakeDigit(), largest + 1);
    failed |= number > largest;
    return std::min(static_cast<int>(number), largest);
  }

  /// "hh:mm[:ss[.fffffff]]" in ticks.
  int64_t Clock() {
    int64_t ticks = Number(23) * kHour;
    Expect(':');
    ticks += Number(59) * kMinute;
    if (!Take(':')) return ticks;
    ticks += Number(59) * kSecond;
    return Take('.') ? ticks + Fraction() : ticks;
  }

 private:
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  int TakeDigit() {
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
  }

  int64_t Fraction() {
    failed |= !AtDigit();
    int64_t ticks = 0;
    // Missing digits count as 0, so ".5" gives 5'000'000 ticks. An eighth digit stays in `rest`
    // and makes Succeeded false.
    for (int i = 0; i < kFractionDigits; ++i) ticks = ticks * 10 + (AtDigit() ? TakeDigit() : 0);
    return ticks;
  }

  std::string_view rest;
  bool failed = false;
};

}  // namespace

// Rounding to the nearest tick keeps a product that falls just short of a whole tick from losing
// it.
TimeSpan TimeSpan::FromSeconds(double seconds) { return {Truncate64(std::round(seconds * kSecond))}; }

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  // The most whole days whose ticks still fit in int64_t, 10'675'199. The clock time added to them
  // may pass the limit, hence the saturated sum.
  constexpr int kMostDays = std::numeric_limits<int64_t>::max() / kDay;
  TimeScanner scanner(text);
  const bool negative = scanner.Take('-');
  int64_t ticks = 0;
  // A point before the first colon can only follow the days, while one after it starts the
  // fraction. "1.02:00:00" is 864'000'000'000 + 72'000'000'000 ticks.
  if (text.find('.') < text.find(':')) {
    ticks = scanner.Number(kMostDays) * kDay;
    scanner.Expect('.');
  }
  ticks = SaturatedSum(ticks, scanner.Clock());
  if (!scanner.Succeeded()) return std::nullopt;
  return TimeSpan{negative ? -ticks : ticks};
}

std::string TimeSpan::ToString() const {
  // The negated value is never below 0, so this calls itself only once.
  if (ticks < 0) return "-" + TimeSpan{Negated(ticks)}.ToString();
  return ticks < kDay ? ClockText(ticks) : fmt::format("{}.{}", Days(), ClockText(ticks % kDay));
}

// Division and remainder both round towards zero, so the parts of a negative span are negative or
// 0: minus 90 minutes has Hours -1 and Minutes -30.
int TimeSpan::Days() const { return static_cast<int>(ticks / kDay); }
int TimeSpan::Hours() const { return static_cast<int>(ticks / kHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks / kMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks / kSecond % 60); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return {SaturatedSum(ticks, other.ticks)}; }
TimeSpan TimeSpan::operator-(TimeSpan other) const { return {SaturatedSum(ticks, Negated(other.ticks))}; }

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  const std::optional<int64_t> midnight = MidnightTicks(year, month, day);
  if (!midnight) throw std::out_of_range(fmt::format("{}-{}-{} is no date", year, month, day));
  // Only the date is checked. The time of day is added as a span, so hour 25 means 01:00 on the
  // next day.
  return DateTime{*midnight, kind} + TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  TimeScanner scanner(text);
  const int year = scanner.Number(9999);
  scanner.Expect('-');
  const int month = scanner.Number(12);
  scanner.Expect('-');
  // A number out of range has been capped by now, so "2024-13-01" goes on as December and is
  // refused by Succeeded at the end.
  const std::optional<int64_t> midnight = MidnightTicks(year, month, scanner.Number(31));
  if (!midnight) return std::nullopt;

  // A date alone is enough and means its midnight, of unspecified kind.
  DateTime time{*midnight};
  if (scanner.Take('T') || scanner.Take(' ')) time.ticks += scanner.Clock();
  if (scanner.Take('Z')) {
    time.kind = DateTimeKind::Utc;
  } else if (const int sign = scanner.Take('+') ? 1 : scanner.Take('-') ? -1 : 0) {
    // The text's own offset is taken off to reach UTC, then this machine's is added: "12:00+02:00"
    // is 10:00 UTC, whatever the local zone.
    const int64_t utc = time.ticks - sign * scanner.Clock();
    time = Clamped(utc + OffsetAtUtc(utc), DateTimeKind::Local);
  }
  if (!scanner.Succeeded()) return std::nullopt;
  return time;
}

std::string DateTime::ToIso() const {
  const std::string text = fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), ClockText(ticks % kDay));
  if (kind == DateTimeKind::Unspecified) return text;
  if (kind == DateTimeKind::Utc) return text + "Z";
  const int64_t minutes = OffsetAtLocal(ticks) / kMinute;
  // The sign is written once and the parts come from the absolute value: -210 minutes gives
  // "-03:30".
  return fmt::format("{}{}{:02}:{:02}", text, minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

DateTime DateTime::FromBinary(int64_t binary) {
  const uint64_t kindBits = static_cast<uint64_t>(binary) >> kKindShift;
  // Of the four values two bits can hold, 3 has no DateTimeKind; it is read as Local, like 2.
  const bool local = kindBits >= static_cast<uint64_t>(DateTimeKind::Local);
  auto ticks = static_cast<int64_t>(binary & kTickMask);
  // East of Greenwich the calendar's first hours lie before tick 0 in UTC, and wrap round.
  if (local && ticks > static_cast<int64_t>(kTickMask) - kDay) ticks -= static_cast<int64_t>(kTickMask) + 1;
  // Local ticks are in UTC here, and west of Greenwich the calendar's last hours fall on the day
  // after its end in UTC. They get that extra day, and Clamped brings the result back inside.
  if (ticks > (local ? kLastTick + kDay : kLastTick)) throw std::out_of_range("The time lies outside the calendar");
  if (local) return Clamped(ticks + OffsetAtUtc(ticks), DateTimeKind::Local);
  return {ticks, static_cast<DateTimeKind>(kindBits)};
}

int64_t DateTime::ToBinary() const {
  const int64_t stored = kind == DateTimeKind::Local ? ticks - OffsetAtLocal(ticks) : ticks;
  // The mask also folds a negative UTC value into 62 bits: -1 is stored as 2^62 - 1, and
  // FromBinary takes 2^62 off again.
  return static_cast<int64_t>((stored & kTickMask) | static_cast<uint64_t>(kind) << kKindShift);
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day())); }
DateTime DateTime::Date() const { return {ticks - ticks % kDay, kind}; }
TimeSpan DateTime::TimeOfDay() const { return {ticks % kDay}; }

DateTime DateTime::ToUtc() const {
  // An unspecified time is taken to be local here, but to be UTC in ToLocal, so converting one
  // there and back can shift it.
  return kind == DateTimeKind::Utc ? *this : Clamped(ticks - OffsetAtLocal(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
  return kind == DateTimeKind::Local ? *this : Clamped(ticks + OffsetAtUtc(ticks), DateTimeKind::Local);
}

// The kind is kept and the span is added to the ticks as they stand, so a local time moves by the
// clock on the wall, even across a change of the clocks.
DateTime DateTime::operator+(TimeSpan span) const { return Clamped(SaturatedSum(ticks, span.ticks), kind); }
DateTime DateTime::operator-(TimeSpan span) const { return *this + TimeSpan{Negated(span.ticks)}; }

}  // namespace engine
