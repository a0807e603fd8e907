/*
 * Looks up a named colour in the scene's table and hands out a copy, so callers hold nothing that
 * points into the map.
 */
#include "presentation/color/fx_color_manager.h"

namespace presentation {

REGISTER_TYPE(FxColorManager, Component);

void FxColorManager::ColorConfig::Describe(Type<ColorConfig>& type) {
  type.Fields<&ColorConfig::colorA>();
  type.MainField<&ColorConfig::colorA>();
}

void FxColorManager::Describe(Type<FxColorManager>& type) { type.Fields<&FxColorManager::configs>(); }

// An unlisted key gives an empty optional, which the caller must test before reading it.
std::optional<FxColorManager::ColorConfig> FxColorManager::GetConfig(std::string_view key) const {
  const ColorConfig* config = configs.Find(key);
  return config ? std::optional(*config) : std::nullopt;
}

}  // namespace presentation
