#include "engine/system/headless_host.h"

#include <utility>

namespace engine {

double HeadlessHost::BeginFrame() {
  const double seconds = settings.frameSeconds + std::exchange(sleptSeconds, 0);
  elapsedSeconds += seconds;
  return seconds;
}

}  // namespace engine
