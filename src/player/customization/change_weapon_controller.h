#pragma once

#include <memory>

#include "engine/core/event.h"
#include "server/protocol/results.h"

namespace data {
class WeaponItemModel;
}

namespace player {

using server::WeaponPosition;
using OwnedGear = std::shared_ptr<data::WeaponItemModel>;

/// The gear that the player owns, from which a CustomizationController dresses the hero.
class IChangeWeaponController {
 public:
  virtual ~IChangeWeaponController() = default;

  /// Null for an id that it does not hold.
  virtual OwnedGear GetWeaponByInstanceID(int instanceID) const = 0;

  /// The player has equipped that item there. The flag is set for a firearm that is new to the run.
  Event<WeaponPosition, const OwnedGear&, bool> NotifyChangeWeapon;
};

}  // namespace player
