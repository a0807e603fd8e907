#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "foundation/namespaces.h"

namespace foundation {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Day arithmetic for the daily rules. It looks at ticks alone, so both times must be local or both UTC.
namespace TimeUtility {

/// The length of a game day. A shorter one makes every daily rule come round sooner.
TimeSpan OneDay();
void SetOneDay(TimeSpan length);
void ResetOneDay();

DateTime Now();
uint32_t UnixNow();

bool IsSameDay(DateTime first, DateTime second);
/// Whether `second` falls on the game day after that of `first`.
bool IsNextDay(DateTime first, DateTime second);
/// By the calendar, whatever the length of a game day.
bool IsSameDayTimeSpan(DateTime first, DateTime second);
/// How many midnights of the calendar lie between the two.
int DaysSpan(DateTime start, DateTime end);

/// Midnight itself stays.
DateTime CeilToMidNight(DateTime time);
DateTime CeilToDayOfWeek(DateTime time, DayOfWeek day);
DateTime TruncateMillisecond(DateTime time);

}  // namespace TimeUtility

}  // namespace foundation
