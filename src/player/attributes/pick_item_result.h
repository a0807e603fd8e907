/*
 * Names the outcomes of a pick-up and the callback that reports one.
 */
#pragma once

#include "engine/core/callback.h"
#include "foundation/namespaces.h"

namespace player {

enum class PickItemResult { Success, Fail, Replace, InventoryFull, Invalid, InstancedFail, NetworkBusy };

using PickItemCallback = Callback<void(PickItemResult result, int instanceID)>;

}  // namespace player
