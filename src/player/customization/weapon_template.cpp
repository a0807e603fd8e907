/*
 * Puts a weapon's model into the hand and lends the player its attacks. AttachWeapon shows the
 * template and copies its attack set and defence states to the player, whose object then carries
 * the effect root; ReleaseWeapon takes that root back, resets the effects and hides the template
 * again.
 */
#include "player/customization/weapon_template.h"

#include "engine/scene/templates.h"
#include "player/customization/weapon_config.h"
#include "player/customization/weapon_tangent.h"
#include "player/player_controller.h"
#include "presentation/color/color_setter.h"
#include "presentation/figures/custom_config.h"

namespace player {

REGISTER_TYPE(WeaponTemplate, Component, AttackSet);

void WeaponTemplate::Describe(Type<WeaponTemplate>& type) {
  using T = WeaponTemplate;
  type.Fields<&T::idleStateName, &T::runStateName, &T::spear, &T::colorSetter, &T::weaponFxRoot, &T::startDefense,
              &T::defenseState, &T::moveDefense, &T::doubleHand>();
}

bool WeaponTemplate::ChangeWeapon(const Ref<SceneObject>& model, const presentation::CustomConfig& rig) {
  // False also when the model is already the one in use; its instances and colours then stay as
  // they are.
  if (!model || model->Name() == currentWeaponAssetName) return false;
  Destroy(weaponInstance);
  Destroy(secondIsntance);
  currentWeaponAssetName = model->Name();
  weaponInstance = Instantiate(model, Self());
  // This copy hangs on the rig, not under the template, so hiding and destroying it take steps of
  // their own.
  secondIsntance = doubleHand ? Instantiate(model, rig.leftWeaponPoint) : nullptr;
  weaponConfig = weaponInstance->GetComponent<CharacterWeaponConfig>();
  colorSetter->SetColor(weaponConfig->effectColor, weaponConfig->effectEndColor, weaponConfig->colorTag, *weaponFxRoot);
  return true;
}

void WeaponTemplate::AttachWeapon(const Ref<ICustomizationOwner>& owner, const Ref<SceneObject>& hand,
                                  const Ref<SceneObject>& shoulder) {
  Show(true);
  for (const Ref<WeaponTangent>& tangent : GetComponentsInChildren<WeaponTangent>(Inactive::Include)) {
    tangent->anchorPoint = hand;
    tangent->shoulderPoint = shoulder;
  }
  if (const Ref<PlayerController> player = owner.As<PlayerController>()) LoadDataSource(*player);
}

void WeaponTemplate::LoadDataSource(PlayerController& player) const {
  // Assigns through the base, so only the player's AttackSet part is overwritten.
  static_cast<AttackSet&>(player) = *this;
  player.shieldAttackConfig.startDefense = startDefense;
  player.shieldAttackConfig.defenseState = defenseState;
  player.shieldAttackConfig.moveDefense = moveDefense;
  HangAt(*weaponFxRoot, player.Self());
}

void WeaponTemplate::ReleaseWeapon() {
  HangAt(*weaponFxRoot, Self());
  ResetFxState(attackAConfig);
  ResetFxState(attackBConfig);
  ResetFxState(attackCConfig);
  Show(false);
}

void WeaponTemplate::DestroyWeaponTemplate() {
  // Brings the effect root back under the template first; otherwise it would stay on the player
  // when the template is destroyed.
  ReleaseWeapon();
  Destroy(secondIsntance);
  Destroy(Self());
}

void WeaponTemplate::Show(bool shown) const {
  Self().SetActive(shown);
  ShowLeftHandCopy(shown);
}

void WeaponTemplate::ShowLeftHandCopy(bool shown) const {
  if (secondIsntance) secondIsntance->SetActive(shown);
}

void HangAt(SceneObject& object, const Ref<SceneObject>& point) {
  object.SetParent(point, Keep::LocalPose);
  // All three parts of the local pose are reset, so the object takes on the point's own pose.
  object.SetLocalPosition({});
  object.SetLocalRotation(kNoRotation);
  object.SetLocalScale(Vec3(1));
}

}  // namespace player
