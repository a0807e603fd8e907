#pragma once

#include <cstdint>
#include <string>

#include "foundation/namespaces.h"
#include "foundation/values/guid.h"

namespace foundation {

/// The draws of the meta-game's rules, kept apart from the stream of the fights. Every launch draws differently,
/// unless the host is given the same seed and the same clock.
namespace RandomUtility {

/// Excludes `max`; equal bounds give that bound.
int Range(int min, int max);
/// Excludes `max`.
float RangeFloat(float min, float max);

}  // namespace RandomUtility

namespace Utility {

/// Four bytes of the host's strong random source, the first the lowest. A headless host draws them from its seed, so
/// that instance ids repeat in a replayed run.
int32_t GenerateRandomInt32();
/// A version 4 GUID: sixteen bytes of the strong random source, but for the bits that tell its version and variant.
Guid GenerateGuid();
/// The text of a new GenerateGuid.
std::string GenerateGuidString();

}  // namespace Utility

}  // namespace foundation
