#include "player/config/fx_play_config.h"

#include "engine/render/renderers/particle_system.h"

namespace player {

void FxPlayConfig::Describe(Type<FxPlayConfig>& type) {
  using T = FxPlayConfig;
  type.Fields<&T::fx, &T::playPoint, &T::fxTemplate, &T::fxOffset>();
}

}  // namespace player
