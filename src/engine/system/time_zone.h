#pragma once

#include <cstdint>

namespace engine {

/// How many seconds the user's clocks are ahead of UTC at an instant, given in seconds since 1970.
int UtcOffsetSeconds(int64_t unixSeconds);

}  // namespace engine
