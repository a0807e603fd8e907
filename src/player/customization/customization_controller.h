#pragma once

#include <string>
#include <vector>

#include "combat/skills/proxy_initialize.h"
#include "data/config/item_enums.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "player/customization/change_weapon_controller.h"

namespace data {
struct GameStorageMessage;
}
namespace presentation {
class CustomConfig;
}

namespace player {

class CharacterGunConfig;
class CharacterWeaponConfig;
class ICustomizationOwner;
class PlayerController;
class WeaponTemplate;

/// Dresses a hero, of a run or of the hub: makes the figure as its child, hangs the gear on it, and attaches each
/// piece's attributes. The gear comes from the player's records, or in a test scene from the names in its fields.
class CustomizationController final : public Component {
 public:
  using Dependants = std::vector<Ref<combat::IProxyInitialize>>;

  static constexpr char CharacterPath[] = "Character/";
  static constexpr char WeaponPath[] = "Weapon/";
  static constexpr char GunPath[] = "Gun/";
  static constexpr char MaskPath[] = "Mask/";
  static constexpr char StampPath[] = "Stamp/";
  static constexpr char CloakPath[] = "Cloak/";

  static void Describe(Type<CustomizationController>& type);

  // One of these two builds the whole hero. With records it follows `inventory` from then on; without, that may be
  // null.
  void Initialize(const Ref<IChangeWeaponController>& inventory, const Dependants& targetItemList = {});
  void InitializeWithStorageData(const data::GameStorageMessage& message, const Ref<IChangeWeaponController>& inventory,
                                 const Dependants& targetItemList = {});

  /// A melee weapon goes into the hand, whichever slot it is for.
  void OnChangeWeaponEvent(WeaponPosition position, const OwnedGear& itemModel, bool isNewFirearm);
  void ChangeWeapon(const OwnedGear& weaponItemModel);
  /// The model brings the values that it was authored with. Without `assetName` the template keeps the one it has.
  void ChangeWeapon(const std::string& typeName, const std::string& assetName = {});
  void ChangeCharacter(const std::string& name);

  // After these, the caller refreshes the attribute container.
  void ChangeGun(const OwnedGear& weaponItemModel, bool isNewFirearm);
  void ChangeGun(const std::string& name);
  void ChangeMask(const OwnedGear& model) { Wear(data::EquipmentType::Mask, model); }
  void ChangeStamp(const OwnedGear& model) { Wear(data::EquipmentType::Stamp, model); }
  void ChangeCloak(const OwnedGear& model) { Wear(data::EquipmentType::Cloak, model); }
  void UnEquipMask() { UnEquip(data::EquipmentType::Mask); }
  void UnEquipStamp() { UnEquip(data::EquipmentType::Stamp); }
  void UnEquipCloak() { UnEquip(data::EquipmentType::Cloak); }

  /// Shows the firearm in place of the melee weapon, or the reverse.
  void SetEnableGun(bool flag) const;
  void SetEnableLeftHandItems(bool flag) const;
  void SetEnableAllWeapon(bool flag) const;
  void SetEnableAllEquipment(bool flag) const;
  void PlayCurrentWeaponIdle() const;
  /// The mask that is worn, or null.
  const Ref<SceneObject>& MaskInstance() const { return maskInstance; }

  /// The model of the player's chosen skin, or of the chosen hero; `characterName` when neither is known.
  std::string ChosenCharacterName() const;

  /// Worn while no cloak is equipped.
  std::string defaultCloak = "RedCloak";
  bool useExternalData = false;
  // The loadout without records.
  std::string characterName;
  std::string weaponTypeName;
  std::string weaponResourceName;
  std::string gunName;

  Event<> InitializeDone;

  Ref<presentation::CustomConfig> customConfig;
  /// The one in the hand.
  Ref<WeaponTemplate> weaponTemplate;
  Ref<CharacterGunConfig> gunConfig;
  OwnedGear mainWeaponModel, secondWeaponModel, firearmWeaponModel;
  OwnedGear maskModel, stampModel, cloakModel;
  /// The instance id of the weapon in the hand.
  int currentWeaponInstance = 0;

 private:
  /// Where one kind of equipment comes from and goes.
  struct EquipmentSlot;

  void PreloadData();
  void Follow(IChangeWeaponController& inventory);
  void FinishSetUp(const Dependants& targetItemList) const;
  void FitPlayerToRig(PlayerController& player) const;
  void LoadDefaultWeapon(const OwnedGear& mainWeapon, const OwnedGear& secondWeapon);
  void LoadDefaultCloak();
  void LoadByName();

  Ref<WeaponTemplate> FindTemplate(const std::string& templateID) const;
  /// Puts the template into the hand, with that model when one is named. No set is attached afterwards.
  void Wield(const Ref<WeaponTemplate>& wanted, const std::string& assetName);
  void ChangeStance(const Ref<WeaponTemplate>& previous) const;
  /// Replaces the firearm's model, and tells whether there is one of that name.
  bool HangGun(const std::string& name);

  EquipmentSlot SlotOf(data::EquipmentType type);
  void Wear(data::EquipmentType type, const OwnedGear& item);
  /// Replaces the slot's model; null when there is none of that name.
  Ref<SceneObject> HangEquipment(const EquipmentSlot& slot, const std::string& name) const;
  void UnEquip(data::EquipmentType type);

  void Attach(CharacterWeaponConfig& config, const OwnedGear& item) const;
  void Detach(const Ref<CharacterWeaponConfig>& config) const;
  void Discard(Ref<SceneObject>& instance) const;
  /// Null in the hub.
  Ref<PlayerController> Player() const;

  /// The object with the ICustomizationOwner.
  Ref<SceneObject> owner;
  /// Each is known by its name.
  std::vector<Ref<WeaponTemplate>> weaponTemplates;
  /// The parent of those that are not in use.
  Ref<SceneObject> weaponFreeNode;

  Ref<ICustomizationOwner> ownerHandler;
  OrderedMap<std::string, Ref<WeaponTemplate>> weaponTemplateContainer;
  Ref<SceneObject> gunInstance, maskInstance, stampInstance, cloakInstance;
};

}  // namespace player
