/*
 * Opens the compose and upgrade menus on command, and tracks through trigger events whether a
 * collider tagged as the player is at a stand. The types here do not call each other; they are
 * reached through bindings and engine callbacks.
 */
#include "screens/meta/weapons/weapon_view_model.h"

#include "engine/physics/collider.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/registry/binding_manager.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {

namespace Panels = shell::ScreenPanelsContainer;

REGISTER_TYPE(WeaponViewModel, BindableBehaviour);

void WeaponViewModel::Describe(Type<WeaponViewModel>& type) {
  using T = WeaponViewModel;
  DeclareSource(type);
  DeclareCommand<&T::EnterComposeWeapon>(type, "EnterComposeWeapon");
  DeclareCommand<&T::EnterUpgradeWeapon>(type, "EnterUpgradeWeapon");
}

// Pushed on top of the present menu, so the opened one can come back by popping itself, as the
// upgrade screen's Exit does.
void WeaponViewModel::EnterComposeWeapon() { shell::ScreenManagerEx::Instance()->PushState(Panels::WeaponComposeMenu); }
void WeaponViewModel::EnterUpgradeWeapon() { shell::ScreenManagerEx::Instance()->PushState(Panels::WeaponUpgradeMenu); }

REGISTER_TYPE(TransformWeaponStand, Component);

void TransformWeaponStand::Describe(Type<TransformWeaponStand>& type) {
  type.Fields<&TransformWeaponStand::function>();
  type.Getters<&TransformWeaponStand::AvatarInside>();
}

void TransformWeaponStand::OnTriggerEnter(Collider& other) {
  // Colliders without the tag leave the flag as it is.
  if (other.Self().HasTag("Player")) avatarInside = true;
}

void TransformWeaponStand::OnTriggerExit(Collider& other) {
  if (other.Self().HasTag("Player")) avatarInside = false;
}

REGISTER_TYPE(TransformWeaponViewModel, BindableBehaviour);

void TransformWeaponViewModel::Describe(Type<TransformWeaponViewModel>&) {}

// Adds the source by hand under a fixed name, where WeaponViewModel uses DeclareSource, so
// OnDestroy has to remove it by hand too.
void TransformWeaponViewModel::OnWake() { BindUtility::AddSource(this, "TransformWeaponViewModel"); }
void TransformWeaponViewModel::OnDestroy() { BindUtility::RemoveSource(this); }

}  // namespace screens
