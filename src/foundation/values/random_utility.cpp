#include "foundation/values/random_utility.h"

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/engine.h"

namespace foundation {
namespace {

struct RuleDraws : Service<RuleDraws> {
  // With the seed alone, a relaunch under a fixed seed would draw the ids that its save already holds.
  RandomStream stream{Engine::Current().GetHost().RandomSeed() ^ static_cast<uint64_t>(Time::UtcNow().ticks)};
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

std::string Utility::GenerateGuidString() {
  constexpr int kVersionByte = 6, kVariantByte = 8;
  Bytes bytes = StrongBytes(16);
  bytes[kVersionByte] = (bytes[kVersionByte] & 0x0F) | 0x40;
  bytes[kVariantByte] = (bytes[kVariantByte] & 0x3F) | 0x80;
  std::string text = Text::ToHex(bytes);
  for (const size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
  return text;
}

}  // namespace foundation
