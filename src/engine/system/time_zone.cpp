#include "engine/system/time_zone.h"

#include <ctime>

namespace engine {

int UtcOffsetSeconds(int64_t unixSeconds) {
  const std::time_t instant = unixSeconds;
  std::tm local{};
  if (!localtime_r(&instant, &local)) return 0;
  // Historic zones have odd seconds, which an ISO 8601 offset cannot carry.
  return static_cast<int>(local.tm_gmtoff / 60 * 60);
}

}  // namespace engine
