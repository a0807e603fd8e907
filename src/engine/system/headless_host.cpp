#include "engine/system/headless_host.h"

#include <utility>

namespace engine {

double HeadlessHost::BeginFrame() {
  const double seconds = settings.frameSeconds + std::exchange(sleptSeconds, 0);
  elapsedSeconds += seconds;
  return seconds;
}

Bytes HeadlessHost::StrongRandomBytes(int count) {
  // Apart from the streams that the seed gives the game itself.
  constexpr uint64_t kStrongSalt = 0x5354524f4e47;
  if (!strongStream)
    strongStream.emplace(settings.seed ^ static_cast<uint64_t>(settings.clock.ToUtc().ticks) ^ kStrongSalt);
  Bytes bytes(count);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(strongStream->Bits());
  return bytes;
}

}  // namespace engine
