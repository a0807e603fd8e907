#pragma once

#include "engine/assets/asset.h"
#include "engine/input/input_devices.h"

namespace engine {

/// Gives each named axis and button its keys.
class InputMap : public Asset {
 public:
  static void Describe(Type<InputMap>& type);

  /// -1, 0 or 1; a button is held at 1.
  int ValueOf(std::string_view name, const KeySet& held) const;

 private:
  struct Control {
    static void Describe(Type<Control>& type);

    std::vector<Key> negative;
    std::vector<Key> positive;
  };

  OrderedMap<std::string, Control> controls;
};

}  // namespace engine
