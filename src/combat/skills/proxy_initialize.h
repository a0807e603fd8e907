#pragma once

namespace combat {

/// What can be set up only once the hero is dressed; the hero's customization calls it when the gear is on.
class IProxyInitialize {
 public:
  virtual ~IProxyInitialize() = default;
  virtual void Initialize() = 0;
};

}  // namespace combat
