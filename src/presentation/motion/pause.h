#pragma once

#include "engine/core/time.h"
#include "foundation/values/math_utility.h"

namespace presentation {

/// Time stands still, as against being slowed by a hit-stop.
inline bool IsGamePaused() { return MathUtility::Approximately(Time::Scale(), 0, 0.001f); }

}  // namespace presentation
