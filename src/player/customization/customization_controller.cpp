/*
 * Builds the hero's figure and hangs weapons, gun, mask, cloak and stamp on it, keeping the
 * owner's attributes and characteristics in step with what is worn. Either initializer first calls
 * PreloadData for the figure and the weapon templates, then fills the slots from the player's
 * record, a saved run or plain names, and ends in FinishSetUp. Later changes arrive through
 * OnChangeWeaponEvent. Pieces pass through Attach when put on and Detach when taken off, which add
 * and remove their share in the attribute container. Nearly everything relies on ownerHandler and
 * customConfig, so nothing may be equipped before PreloadData.
 */
#include "player/customization/customization_controller.h"

#include "combat/characteristics/weapon_characteristic_controller.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/saves/game_storage_message.h"
#include "engine/animation/animator.h"
#include "engine/scene/templates.h"
#include "player/attributes/character_attribute.h"
#include "player/attributes/game_attribute_container.h"
#include "player/customization/weapon_config.h"
#include "player/customization/weapon_template.h"
#include "player/player_controller.h"
#include "player/shooting/reloading_controller.h"
#include "presentation/figures/bone_data.h"
#include "presentation/figures/custom_config.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"

namespace player {

using data::EquipmentType;

REGISTER_TYPE(CustomizationController, Component);

// Describes one wearable slot for the code that all three kinds share. The last two members are
// references into the controller, so writing through even a const slot changes the controller's
// own fields. The points come from the current figure, so a slot should be made afresh for each
// use and not kept across a change of character.
struct CustomizationController::EquipmentSlot {
  std::string folder;
  WeaponPosition position;
  Ref<SceneObject> point;
  /// The part of the figure that gives way to it.
  Ref<SceneObject> covered;
  Ref<SceneObject>& instance;
  OwnedGear& item;
};

namespace {

constexpr int kNoItem = -1;

/// Null for a piece without a row as well: there is nothing to draw or wield for it.
OwnedGear Owned(const IChangeWeaponController& inventory, int instanceID) {
  // Both a missing id and an id that the inventory does not hold end as null, which the Change
  // methods take as nothing to do.
  OwnedGear owned = instanceID == kNoItem ? nullptr : inventory.GetWeaponByInstanceID(instanceID);
  return owned && owned->NestData() ? owned : nullptr;
}

void BindToSkeleton(const SceneObject& garment, SceneObject& figure) {
  if (const auto bones = garment.GetComponent<presentation::BoneData>()) bones->Apply(figure);
}

}  // namespace

void CustomizationController::Describe(Type<CustomizationController>& type) {
  using T = CustomizationController;
  type.Fields<&T::defaultCloak, &T::useExternalData, &T::characterName, &T::weaponTypeName, &T::weaponResourceName,
              &T::gunName, &T::owner, &T::weaponTemplates, &T::weaponFreeNode>();
}

void CustomizationController::Initialize(const Ref<IChangeWeaponController>& inventory,
                                         const Dependants& targetItemList) {
  PreloadData();
  if (useExternalData) {
    const data::PlayerCharacter& record = data::PlayerCharacter::Instance();
    LoadDefaultWeapon(Owned(*inventory, record.MainWeaponID()), Owned(*inventory, record.SecondWeaponID()));
    ChangeGun(Owned(*inventory, record.FirearmWeaponID()), true);
    ChangeCloak(Owned(*inventory, record.BackEquipmentID()));
    ChangeMask(Owned(*inventory, record.HeadEquipmentID()));
    ChangeStamp(Owned(*inventory, record.StampEquipmentID()));
    // Following starts after the first outfit is on, so the event handler deals only with later
    // changes.
    Follow(*inventory);
  } else {
    LoadByName();
  }
  // The slot is still empty when the record names no cloak, and also when the model of the named
  // one could not be loaded.
  if (!cloakInstance) LoadDefaultCloak();
  FinishSetUp(targetItemList);
}

void CustomizationController::InitializeWithStorageData(const data::GameStorageMessage& message,
                                                        const Ref<IChangeWeaponController>& inventory,
                                                        const Dependants& targetItemList) {
  using enum WeaponPosition;
  PreloadData();
  if (useExternalData) {
    // Restoring takes the same path as a change during play, with the flag cleared because a saved
    // firearm is not new to the run.
    const auto restore = [&](WeaponPosition slot, int id) { OnChangeWeaponEvent(slot, Owned(*inventory, id), false); };
    restore(MainPosition, message.mainWeaponID);
    restore(SecondPosition, message.secondWeaponID);
    // Each restore above also puts its weapon in the hand, so the second one would be held by now.
    // This call brings back the one that was held when the run was saved, and must therefore
    // follow both.
    ChangeWeapon(Owned(*inventory, message.currentWeaponID));
    restore(GunPosition, message.firearmID);
    restore(CloakPosition, message.cloakID);
    restore(StampPosition, message.stampID);
    restore(MaskPosition, message.maskID);
    if (!cloakInstance) LoadDefaultCloak();
    Follow(*inventory);
  }
  FinishSetUp(targetItemList);
}

void CustomizationController::PreloadData() {
  // This has to come first, because ChangeCharacter below already needs ownerHandler for the
  // animator and for Player().
  ownerHandler = owner->GetComponent<ICustomizationOwner>();
  // On a repeated set-up the old template is about to be destroyed. Its attributes are taken out
  // while its config still exists, and the field is cleared so that Wield does not treat it as the
  // previous weapon.
  if (weaponTemplate) Detach(std::exchange(weaponTemplate, nullptr)->weaponConfig);
  for (const auto& [id, made] : weaponTemplateContainer) {
    if (made) made->DestroyWeaponTemplate();
  }
  for (const Ref<WeaponTemplate>& original : weaponTemplates) {
    const Ref<WeaponTemplate> made = Instantiate(original, weaponFreeNode);
    made->Show(false);
    // The key is the name of the original, not of the copy, and it is what a row's
    // WeaponTemplateID must match in FindTemplate.
    weaponTemplateContainer[original->Self().Name()] = made;
  }
  if (useExternalData) characterName = ChosenCharacterName();
  ChangeCharacter(characterName);
}

std::string CustomizationController::ChosenCharacterName() const {
  const data::PlayerCharacter& record = data::PlayerCharacter::Instance();
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  const std::string& skinID = record.CurrentCharacterSkin();
  // A chosen skin goes before the hero's own model. When its row is missing, the hero's row is
  // tried, and after that the name already set in characterName stays.
  if (const auto skin = skinID.empty() ? nullptr : tables.GetCharacterSkinItemData(skinID)) return skin->ModelAssetName;
  const auto hero = tables.GetCharacterItemData(record.CurrentCharacter());
  return hero ? hero->ModelAssetName : characterName;
}

void CustomizationController::Follow(IChangeWeaponController& inventory) {
  // Removing first keeps a second set-up from subscribing twice, which would run the handler twice
  // for each change.
  inventory.NotifyChangeWeapon.RemoveAll(this);
  inventory.NotifyChangeWeapon.Add(this, &CustomizationController::OnChangeWeaponEvent);
}

void CustomizationController::FinishSetUp(const Dependants& targetItemList) const {
  // The order matters: the container is refreshed, the owner takes over the values, and only then
  // are the dependants initialized, so that they start from finished attributes. InitializeDone
  // comes last for the same reason.
  ownerHandler->AttributeContainer()->RefreshData();
  ownerHandler->UpdateAttribute(true);
  for (const Ref<combat::IProxyInitialize>& target : targetItemList) target->Initialize();
  InitializeDone.Raise();
}

void CustomizationController::ChangeCharacter(const std::string& name) {
  // The model is looked up before anything is torn down, so an unknown name leaves the present
  // figure and its outfit as they are.
  const Ref<SceneObject> model = Templates::Load(CharacterPath + name);
  if (!model) return Log::Error(this, "Invalid character name {0}", name);
  const bool firstFigure = !customConfig;
  if (customConfig) Destroy(customConfig->Self());
  // These pieces hang on points of the old figure and cannot outlive it. Discard also takes their
  // attributes out of the container; the caller has to dress the new figure again.
  for (Ref<SceneObject>* worn : {&gunInstance, &maskInstance, &stampInstance, &cloakInstance}) Discard(*worn);

  const Ref<SceneObject> figure = Instantiate(model, Self());
  customConfig = figure->GetComponent<presentation::CustomConfig>();
  if (const Ref<PlayerController> player = Player()) {
    FitPlayerToRig(*player);
    // The hero's own attributes belong to the player and not to the figure, so they are pushed
    // with the first figure only and not again at each change of model.
    if (firstFigure) {
      const Ref<CharacterAttribute> own = player->GetComponentInChildren<CharacterAttribute>();
      own->LoadExtraAttributeData();
      player->attributeContainer->PushAttributeData(*own);
    }
  }
  BindToSkeleton(*figure, *figure);
  ownerHandler->SetupAnimator();
}

void CustomizationController::FitPlayerToRig(PlayerController& player) const {
  // The roll effect and the left hand are parts of the figure, so both links must be renewed
  // whenever it is replaced.
  player.sideStepConfig.rollFx = player.rollBackConfig.rollFx = customConfig->rollFx;
  HangAt(*player.shieldAttackConfig.handEffect, customConfig->leftHandPoint);
}

void CustomizationController::LoadDefaultWeapon(const OwnedGear& mainWeapon, const OwnedGear& secondWeapon) {
  mainWeaponModel = mainWeapon;
  secondWeaponModel = secondWeapon;
  // The second weapon's model is made now, so that the first swap costs nothing.
  if (const auto spare = secondWeapon ? FindTemplate(secondWeapon->NestData()->WeaponTemplateID) : nullptr) {
    spare->ChangeWeapon(Templates::Load(WeaponPath + secondWeapon->NestData()->WeaponAssetName), *customConfig);
    spare->Show(false);
  }
  ChangeWeapon(mainWeapon);
}

// The default cloak is only hung, not worn: it has no item, pushes no attributes and sets no
// characteristic, and cloakModel is left alone.
void CustomizationController::LoadDefaultCloak() { HangEquipment(SlotOf(EquipmentType::Cloak), defaultCloak); }

void CustomizationController::LoadByName() {
  ChangeWeapon(weaponTypeName, weaponResourceName);
  if (gunName.empty()) return;
  ChangeGun(gunName);
  if (const Ref<PlayerController> player = Player()) player->reloadingController->LoadExternalData(true);
}

void CustomizationController::OnChangeWeaponEvent(WeaponPosition position, const OwnedGear& itemModel,
                                                  bool isNewFirearm) {
  // A null item does not empty a slot; taking a piece off is the work of UnEquip.
  if (!itemModel || !itemModel->NestData()) return;
  switch (position) {
    case WeaponPosition::MainPosition:
      // The item is stored and wielded in one step, so equipping either melee slot also puts that
      // weapon in the hand.
      ChangeWeapon(mainWeaponModel = itemModel);
      ownerHandler->SetAttackAWeapon(itemModel->NestData()->WeaponTemplateID);
      break;
    case WeaponPosition::SecondPosition:
      ChangeWeapon(secondWeaponModel = itemModel);
      ownerHandler->SetAttackBWeapon(itemModel->NestData()->WeaponTemplateID);
      break;
    case WeaponPosition::GunPosition:
      ChangeGun(itemModel, isNewFirearm);
      break;
    case WeaponPosition::MaskPosition:
      ChangeMask(itemModel);
      break;
    case WeaponPosition::StampPosition:
      ChangeStamp(itemModel);
      break;
    case WeaponPosition::CloakPosition:
      ChangeCloak(itemModel);
      break;
  }
  ownerHandler->AttributeContainer()->RefreshData();
  ownerHandler->UpdateAttribute(false);
}

void CustomizationController::ChangeWeapon(const OwnedGear& weaponItemModel) {
  if (!weaponItemModel || !weaponItemModel->NestData()) return;
  const data::WeaponItemData& row = *weaponItemModel->NestData();
  const Ref<WeaponTemplate> wanted = FindTemplate(row.WeaponTemplateID);
  // An unknown template leaves the present weapon in the hand, since nothing has been changed up
  // to here.
  if (!wanted) return;
  currentWeaponInstance = weaponItemModel->InstanceID();
  ownerHandler->SetCurrentWeapon(row.WeaponTemplateID);
  ownerHandler->SetCurrentWeaponModel(weaponItemModel);
  if (wanted == weaponTemplate && row.WeaponAssetName.empty()) return;

  // Wield comes before Attach because it takes out the old weapon's attributes, and because
  // loading a model may be what gives the template its weaponConfig.
  Wield(wanted, row.WeaponAssetName);
  Attach(*wanted->weaponConfig, weaponItemModel);
  if (const auto traits = ownerHandler->CharacteristicController()) traits->SetCharacteristic(weaponItemModel);
  ownerHandler->AttributeContainer()->RefreshData();
}

void CustomizationController::ChangeWeapon(const std::string& typeName, const std::string& assetName) {
  const Ref<WeaponTemplate> wanted = FindTemplate(typeName);
  if (!wanted) return;
  if (const Ref<PlayerController> player = Player()) player->characteristicController->ClearState("KillEnemyDamageUp");
  ownerHandler->SetCurrentWeapon(typeName);
  if (wanted == weaponTemplate && assetName.empty()) return;

  // Without an asset name, a template that has no weaponConfig yet loads the asset named like its
  // type. One that already has a config keeps its model.
  Wield(wanted, assetName.empty() && !wanted->weaponConfig ? typeName : assetName);
  Attach(*wanted->weaponConfig, nullptr);
  ownerHandler->AttributeContainer()->RefreshData();
}

Ref<WeaponTemplate> CustomizationController::FindTemplate(const std::string& templateID) const {
  const Ref<WeaponTemplate> found = weaponTemplateContainer.GetOr(templateID);
  if (!found) Log::Error(this, "Invalid weapon name {0}", templateID);
  return found;
}

void CustomizationController::Wield(const Ref<WeaponTemplate>& wanted, const std::string& assetName) {
  const Ref<WeaponTemplate> previous = std::exchange(weaponTemplate, wanted);
  // This comes before the model is changed, even when the template stays the same. Once a new
  // model has replaced the config, the old one could no longer be reached to remove its
  // attributes.
  if (previous) Detach(previous->weaponConfig);
  if (!assetName.empty()) wanted->ChangeWeapon(Templates::Load(WeaponPath + assetName), *customConfig);
  // A template that is already in the hand needs no new mount, stance or attachment; only its
  // model may have changed.
  if (previous == wanted) return;

  if (previous) {
    previous->ReleaseWeapon();
    // The old template is parked under the free node rather than destroyed, so a later swap can
    // use it again.
    HangAt(previous->Self(), weaponFreeNode);
  }
  HangAt(wanted->Self(), wanted->spear ? customConfig->axePoint : customConfig->swordPoint);
  ChangeStance(previous);
  wanted->AttachWeapon(ownerHandler, customConfig->handPoint, customConfig->shoulder);
}

void CustomizationController::ChangeStance(const Ref<WeaponTemplate>& previous) const {
  const Ref<Animator> animator = ownerHandler->Animator();
  const std::string_view stance = animator->CurrentState(0).name;
  // The animator still plays a state of the previous template, so its names are the ones to
  // compare with. Idle and run pass to the new weapon's counterparts; another state, such as a
  // swing, is left to play on.
  if (!previous || stance == previous->idleStateName) {
    PlayCurrentWeaponIdle();
  } else if (stance == previous->runStateName) {
    animator->Play(weaponTemplate->runStateName, 0);
  }
}

void CustomizationController::ChangeGun(const OwnedGear& weaponItemModel, bool isNewFirearm) {
  if (!weaponItemModel || !weaponItemModel->NestData()) return;
  firearmWeaponModel = weaponItemModel;
  const Ref<PlayerController> player = Player();
  // The pools are emptied while the old config still exists, since HangGun drops it together with
  // the gun. They are filled again at the end, from the new one.
  if (player && gunConfig) gunConfig->EmptyPools();
  if (!HangGun(weaponItemModel->NestData()->WeaponAssetName)) return;
  Attach(*gunConfig, weaponItemModel);
  if (!player) return;
  player->reloadingController->LoadExternalData(isNewFirearm);
  gunConfig->FillPools();
}

void CustomizationController::ChangeGun(const std::string& name) {
  if (HangGun(name)) Attach(*gunConfig, nullptr);
}

bool CustomizationController::HangGun(const std::string& name) {
  // A new gun takes over whether the old one was drawn: replaced in the hand it shows at once,
  // replaced while put away it stays hidden. The first gun starts hidden.
  const bool drawn = gunInstance && gunInstance->Active();
  Discard(gunInstance);
  // The config sat on the gun just discarded. Clearing it here means that a failed load leaves
  // null and not a reference to the old gun.
  gunConfig = nullptr;
  const Ref<SceneObject> model = Templates::Load(GunPath + name);
  if (!model) {
    Log::Error(this, "Invalid gun name {0}", name);
    return false;
  }
  gunInstance = Instantiate(model, customConfig->swordPoint);
  gunInstance->SetActive(drawn);
  gunConfig = gunInstance->GetComponent<CharacterGunConfig>();
  return true;
}

CustomizationController::EquipmentSlot CustomizationController::SlotOf(EquipmentType type) {
  using enum WeaponPosition;
  const presentation::CustomConfig& rig = *customConfig;
  if (type == EquipmentType::Mask) return {MaskPath, MaskPosition, rig.maskPoint, rig.mask, maskInstance, maskModel};
  if (type == EquipmentType::Cloak)
    return {CloakPath, CloakPosition, rig.cloakPoint, nullptr, cloakInstance, cloakModel};
  // Whatever is neither mask nor cloak is treated as a stamp, so a new equipment type needs its
  // own branch above.
  return {StampPath, StampPosition, rig.stampPoint, rig.defaultStamp, stampInstance, stampModel};
}

void CustomizationController::Wear(EquipmentType type, const OwnedGear& item) {
  if (!item || !item->NestData()) return;
  const EquipmentSlot slot = SlotOf(type);
  slot.item = item;
  const Ref<SceneObject> piece = HangEquipment(slot, item->NestData()->WeaponAssetName);
  if (!piece) return;
  // Each wearable model has to carry a CharacterWeaponConfig. The old piece's attributes are
  // already gone, because HangEquipment discards it before making the new one.
  Attach(*piece->GetComponent<CharacterWeaponConfig>(), item);
  if (const auto traits = ownerHandler->CharacteristicController()) traits->SetEquipmentCharacteristic(type, item);
}

Ref<SceneObject> CustomizationController::HangEquipment(const EquipmentSlot& slot, const std::string& name) const {
  // The slot is emptied before the new model is looked up, so a wrong name leaves it bare.
  Discard(slot.instance);
  const Ref<SceneObject> model = Templates::Load(slot.folder + name);
  if (!model) {
    Log::Error(this, "Invalid equipment name {0}", slot.folder + name);
    return nullptr;
  }
  if (slot.covered) slot.covered->SetActive(false);
  slot.instance = Instantiate(model, slot.point);
  BindToSkeleton(*slot.instance, customConfig->Self());
  return slot.instance;
}

void CustomizationController::UnEquip(EquipmentType type) {
  const EquipmentSlot slot = SlotOf(type);
  Discard(slot.instance);
  slot.item = nullptr;
  if (const auto traits = ownerHandler->CharacteristicController()) traits->SetEquipmentCharacteristic(type, nullptr);
  if (const auto inventory = screens::InGameInventoryViewModel::Existing();
      inventory && inventory->CharacterViewModel()) {
    inventory->CharacterViewModel()->UnEquipSuit(slot.position);
  }
}

void CustomizationController::Attach(CharacterWeaponConfig& config, const OwnedGear& item) const {
  // The item's values are loaded into the config before the push, so that the container receives
  // them. Without an item the config goes in with the values it already has.
  if (item) config.LoadExternalData(*item);
  ownerHandler->AttributeContainer()->PushAttributeData(config);
}

void CustomizationController::Detach(const Ref<CharacterWeaponConfig>& config) const {
  if (config) ownerHandler->AttributeContainer()->RemoveAttributeData(*config);
}

void CustomizationController::Discard(Ref<SceneObject>& instance) const {
  if (!instance) return;
  // The config lives on the instance, so its attributes must be removed before the object is
  // destroyed. A piece without a config passes through, as Detach accepts null.
  Detach(instance->GetComponent<CharacterWeaponConfig>());
  Destroy(std::exchange(instance, nullptr));
}

void CustomizationController::SetEnableGun(bool flag) const {
  if (gunInstance) gunInstance->SetActive(flag);
  // Gun and melee weapon take turns: showing one hides the other.
  if (weaponTemplate) weaponTemplate->Show(!flag);
}

void CustomizationController::SetEnableLeftHandItems(bool flag) const {
  if (weaponTemplate) weaponTemplate->ShowLeftHandCopy(flag);
}

void CustomizationController::SetEnableAllWeapon(bool flag) const {
  const presentation::CustomConfig& rig = *customConfig;
  // This switches the mounting points and not the pieces, so the gun, which hangs at swordPoint,
  // is covered too, and each piece keeps its own setting from SetEnableGun.
  for (const Ref<SceneObject>& point : {rig.leftWeaponPoint, rig.axePoint, rig.swordPoint}) point->SetActive(flag);
}

void CustomizationController::SetEnableAllEquipment(bool flag) const {
  SetEnableAllWeapon(flag);
  const presentation::CustomConfig& rig = *customConfig;
  for (const Ref<SceneObject>& point : {rig.maskPoint, rig.stampPoint, rig.cloakPoint}) point->SetActive(flag);
}

void CustomizationController::PlayCurrentWeaponIdle() const {
  if (weaponTemplate) ownerHandler->Animator()->Play(weaponTemplate->idleStateName, 0);
}

// Null when the owner is not a PlayerController, so callers test the result and skip the steps for
// reloading, pools and rig that only a player has.
Ref<PlayerController> CustomizationController::Player() const { return ownerHandler.As<PlayerController>(); }

}  // namespace player
