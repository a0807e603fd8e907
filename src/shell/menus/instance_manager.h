#pragma once

#include "foundation/singletons.h"

namespace shell {

enum class IgnoreTouchType : uint32_t { None = 0, ComposeWeapon = 1 };
FLAG_OPERATORS(IgnoreTouchType);

/// Keeps all presses from the UI while there is any reason to. A reason is on or off; it is not counted.
class InstanceManager : public Component, public SceneSingleton<InstanceManager> {
 public:
  void SetInputBlockState(IgnoreTouchType type) { Apply(inputBlockState | type); }
  void RemoveInputBlockState(IgnoreTouchType type) { Apply(inputBlockState & ~type); }

 private:
  void Apply(IgnoreTouchType blocks);

  IgnoreTouchType inputBlockState = IgnoreTouchType::None;
};

}  // namespace shell
