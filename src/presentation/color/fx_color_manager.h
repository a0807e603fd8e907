#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "foundation/singletons.h"

namespace presentation {

/// The scene's named colours, by which icons are tinted. A scene need not have any.
class FxColorManager : public Component, public SceneSingleton<FxColorManager> {
 public:
  struct ColorConfig {
    static void Describe(Type<ColorConfig>& type);

    Color colorA;
  };

  static void Describe(Type<FxColorManager>& type);
  static Ref<FxColorManager> Instance() { return Existing(); }

  std::optional<ColorConfig> GetConfig(std::string_view key) const;

 private:
  OrderedMap<std::string, ColorConfig> configs;
};

}  // namespace presentation
