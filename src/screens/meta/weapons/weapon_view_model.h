#pragma once

#include "foundation/binding/model/bindable.h"

namespace screens {

/// The weapon menu's two ways on: to the forge's compose screen and to its upgrade screen.
class WeaponViewModel : public BindableBehaviour {
 public:
  static void Describe(Type<WeaponViewModel>& type);

 private:
  void EnterComposeWeapon();
  void EnterUpgradeWeapon();
};

/// A stand of the forge, which knows which of the forge's works it shows and whether the avatar stands at it. Nothing
/// else is done there yet.
class TransformWeaponStand : public Component {
 public:
  enum class Function { Transform, Upgrade };

  static void Describe(Type<TransformWeaponStand>& type);

  bool AvatarInside() const { return avatarInside; }

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Function function = Function::Transform;
  bool avatarInside = false;
};

/// The stand's binding source, which has nothing to offer yet.
class TransformWeaponViewModel : public BindableBehaviour {
 public:
  static void Describe(Type<TransformWeaponViewModel>& type);

 private:
  void OnWake() override;
  void OnDestroy() override;
};

}  // namespace screens
