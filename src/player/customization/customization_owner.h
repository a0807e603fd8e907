#pragma once

#include "engine/core/object.h"
#include "foundation/namespaces.h"

namespace engine {
class Animator;
}
namespace data {
class WeaponItemModel;
}
namespace combat {
class ICharacteristicController;
}

namespace player {

class GameAttributeContainer;

/// A character that a CustomizationController dresses: the hero of a run, or of the hub.
class ICustomizationOwner {
 public:
  virtual ~ICustomizationOwner() = default;

  virtual Ref<GameAttributeContainer> AttributeContainer() const = 0;
  virtual Ref<combat::ICharacteristicController> CharacteristicController() const = 0;
  virtual Ref<engine::Animator> Animator() const = 0;

  // The ids of weapon templates: the main one, the second, and the one in the hand.
  virtual void SetAttackAWeapon(std::string templateID) = 0;
  virtual void SetAttackBWeapon(std::string templateID) = 0;
  virtual void SetCurrentWeapon(std::string templateID) = 0;

  virtual std::shared_ptr<data::WeaponItemModel> CurrentWeaponModel() const = 0;
  virtual void SetCurrentWeaponModel(std::shared_ptr<data::WeaponItemModel> model) = 0;
  virtual std::shared_ptr<data::WeaponItemModel> FirearmWeaponModel() const = 0;

  /// A new character model has been made.
  virtual void SetupAnimator() = 0;
  /// Reads the maxima of health and energy again; `initialize` also fills both.
  virtual void UpdateAttribute(bool initialize) = 0;
};

}  // namespace player
