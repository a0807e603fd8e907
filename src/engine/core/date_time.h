#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }
  /// "[-][d.]hh:mm:ss[.fffffff]".
  static std::optional<TimeSpan> Parse(std::string_view text);
  std::string ToString() const;

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  int Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  auto operator<=>(const TimeSpan&) const = default;

  int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar time in ticks since the start of year 1. Comparisons look at the ticks alone.
struct DateTime {
  static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               DateTimeKind kind = DateTimeKind::Local);
  /// ISO 8601 with up to seven fraction digits. An offset gives local time, "Z" gives UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToIso() const;
  /// The ticks with the kind in the two top bits; local time travels as UTC. Throws on ticks outside the calendar.
  static DateTime FromBinary(int64_t binary);
  int64_t ToBinary() const;

  int Year() const;
  int Month() const;
  int Day() const;
  /// Midnight at the start of this day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;
  DateTime ToUtc() const;
  DateTime ToLocal() const;

  /// Sums stop at the ends of the calendar.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace engine
