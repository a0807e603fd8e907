#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Puts the process into a time zone, given as a POSIX rule, while it lives.
class ScopedTimeZone {
 public:
  /// UTC+1, and UTC+2 from the last Sunday of March to that of October.
  static constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

  explicit ScopedTimeZone(const char* rule) {
    if (const char* current = std::getenv("TZ")) previous = current;
    setenv("TZ", rule, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous;
};
