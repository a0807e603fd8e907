#pragma once

#include <string>

#include "player/config/attack_config.h"

namespace presentation {
class CustomConfig;
class EffectColorSetter;
}  // namespace presentation

namespace player {

class CharacterWeaponConfig;
class ICustomizationOwner;
class PlayerController;

/// One way of fighting: its swings, its stances and how it is held. The model of the weapon in use is its child.
class WeaponTemplate final : public Component, public AttackSet {
 public:
  static void Describe(Type<WeaponTemplate>& type);

  /// Tells whether a new model was made.
  bool ChangeWeapon(const Ref<SceneObject>& model, const presentation::CustomConfig& rig);
  /// Shows it and, for the hero of a run, hands its swings over.
  void AttachWeapon(const Ref<ICustomizationOwner>& owner, const Ref<SceneObject>& hand,
                    const Ref<SceneObject>& shoulder);
  void LoadDataSource(PlayerController& player) const;
  /// It keeps its model while it is out of use.
  void ReleaseWeapon();
  void DestroyWeaponTemplate();
  void Show(bool shown) const;
  void ShowLeftHandCopy(bool shown) const;

  // States of the animator's lowest layer.
  std::string idleStateName;
  std::string runStateName;
  /// It hangs at the rig's axe point instead of the sword point.
  bool spear = false;
  Ref<CharacterWeaponConfig> weaponConfig;

 private:
  static void ResetFxState(const AttackConfig& config) { config.effectController.CancelAllAction(); }

  Ref<presentation::EffectColorSetter> colorSetter;
  /// Holds the boxes and effects. It is the player's child while the template is in use, so the hand does not move it.
  Ref<SceneObject> weaponFxRoot;
  // The animator's states for the shield.
  std::string startDefense;
  std::string defenseState;
  std::string moveDefense;
  /// The left hand holds a second copy of the model.
  bool doubleHand = false;

  Ref<SceneObject> weaponInstance;
  Ref<SceneObject> secondIsntance;
  std::string currentWeaponAssetName;
};

/// Makes it the point's child, exactly at the point.
void HangAt(SceneObject& object, const Ref<SceneObject>& point);

}  // namespace player
