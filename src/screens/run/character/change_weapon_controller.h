#pragma once

#include "data/models/gear/equipment_item_model.h"
#include "data/records/item_records.h"
#include "foundation/binding/collections/observable_collection.h"
#include "foundation/singletons.h"
#include "player/customization/change_weapon_controller.h"

namespace screens {

class InGameCharacterViewModel;

/// The hub's bag of gear: it owns a character panel, fills its slots from the player's records and offers a weapon or
/// piece of equipment in the weapon change box, whose choice it sends to the rules. The push of the player's record
/// then keeps the slots up to date.
class ChangeWeaponController : public Component,
                               public SceneSingleton<ChangeWeaponController>,
                               public player::IChangeWeaponController {
 public:
  static void Describe(Type<ChangeWeaponController>& type);

  ChangeWeaponController();
  ~ChangeWeaponController() override;

  /// Offers the gear of that instance id; nothing for an id without a model.
  void ShowChangeDetailMenu(int instanceID);
  void OnSelectWeapon(const std::shared_ptr<data::WeaponItemModel>& model);
  player::OwnedGear GetWeaponByInstanceID(int instanceID) const override;
  const std::shared_ptr<InGameCharacterViewModel>& CharacterViewModel() const { return characterViewModel; }

 private:
  using BagChange = NotifyCollectionChangedEventArgs<std::pair<int, std::shared_ptr<data::WeaponItem>>>;

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  void LoadData();
  std::shared_ptr<data::WeaponItemModel> ModelOver(const std::shared_ptr<data::WeaponItem>& record, bool byRow);
  std::shared_ptr<data::WeaponItemModel> CreateWeaponModel(int instanceID);
  std::shared_ptr<data::EquipmentItemModel> CreateEquipmentWeaponModel(int instanceID);
  void SelectWeaponResult(player::WeaponPosition position, const player::OwnedGear& model, bool isNewFirearm);
  void OnBoughtWeaponsChanged(const BagChange& change);
  void OnOwnedWeaponsChanged(const BagChange& change);
  void ApplyBagChange(const BagChange& change, bool bought);
  void OnPlayerChanged(Object& sender, PropertyName name);

  std::shared_ptr<InGameCharacterViewModel> characterViewModel;
  OrderedMap<int, std::shared_ptr<data::WeaponItemModel>> weaponDictionary;
};

}  // namespace screens
