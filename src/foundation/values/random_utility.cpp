#include "foundation/values/random_utility.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/engine.h"

namespace foundation {
namespace {

struct RuleDraws : Service<RuleDraws> {
  // With the seed alone, a relaunch under a fixed seed would draw the ids that its save already holds. The clock is
  // the launch's, not that of the first draw, so that a start which takes a few frames more or less draws the same.
  RandomStream stream{Engine::Current().GetHost().RandomSeed() ^ static_cast<uint64_t>(Time::LaunchUtc().ticks)};
};

Bytes StrongBytes(int count) { return Engine::Current().GetHost().StrongRandomBytes(count); }

RandomStream& Stream() { return RuleDraws::Instance().stream; }

}  // namespace

int RandomUtility::Range(int min, int max) { return Stream().Range(min, max); }

float RandomUtility::RangeFloat(float min, float max) {
  constexpr int kExactFloatSteps = 1 << 24;
  return LerpUnclamped(min, max, static_cast<float>(Range(0, kExactFloatSteps)) / kExactFloatSteps);
}

int32_t Utility::GenerateRandomInt32() {
  const Bytes bytes = StrongBytes(4);
  return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

Guid Utility::GenerateGuid() {
  constexpr int kVersionByte = 6, kVariantByte = 8;
  const Bytes drawn = StrongBytes(16);
  Guid guid;
  std::ranges::copy(drawn, guid.bytes.begin());
  guid.bytes[kVersionByte] = (guid.bytes[kVersionByte] & 0x0F) | 0x40;
  guid.bytes[kVariantByte] = (guid.bytes[kVariantByte] & 0x3F) | 0x80;
  return guid;
}

std::string Utility::GenerateGuidString() { return GenerateGuid().ToString(); }

}  // namespace foundation
