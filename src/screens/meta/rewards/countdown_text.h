#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/date_time.h"

namespace screens {

/// "hh:mm:ss" of what is left, where the hours run on past a day: 25 hours read "25:00:00".
inline std::string CountdownText(engine::TimeSpan left) {
  const int64_t seconds = left.ticks / engine::TimeSpan::kTicksPerSecond;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace screens
