#pragma once

#include "engine/assets/asset.h"

namespace engine::Assets {

/// The next load of its path reads it anew. Those who hold it keep this copy.
void Unload(const Asset& asset);

}  // namespace engine::Assets
