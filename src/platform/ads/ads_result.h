#pragma once

#include "engine/core/callback.h"
#include "foundation/namespaces.h"

namespace platform {

/// A reward is due for Finished alone. Failed is a video that was closed early.
enum class AdsResult { Finished, Skipped, Failed, NotReady, NetworkNotReachable };
using AdsCallback = Callback<void(AdsResult)>;

}  // namespace platform
