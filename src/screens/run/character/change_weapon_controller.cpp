/*
 * Keeps one dictionary of gear models by instance id in step with the bag's two collections, and
 * turns the ids in the player's record into slot contents for the panel. OnWake has to create the
 * panel before OnStart fills it and adds the handlers. A choice runs from a model's select command
 * or ShowChangeDetailMenu through OnSelectWeapon to the panel's Offer; the panel later raises
 * NotifyChangeWeapon, and SelectWeaponResult sends the id and position to the server. Changes to
 * the player's record arrive in OnPlayerChanged, which looks the models up in that same
 * dictionary.
 */
#include "screens/run/character/change_weapon_controller.h"

#include "client/client_service.h"
#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/gear/equipment_item_model.h"
#include "data/records/inventory_message.h"
#include "data/records/player_message.h"
#include "foundation/binding/model/command.h"
#include "screens/run/character/in_game_character_view_model.h"

namespace screens {

using data::BagManager;
using data::EquipmentItemModel;
using data::PlayerCharacter;
using data::WeaponItemModel;
using player::WeaponPosition;

namespace {

constexpr int kNoEquipment = -1;

// A null model still yields a wrapper, so a slot is handed a non-null pointer even for gear that
// was not found.
template <class Wrapper, class Model>
std::shared_ptr<Wrapper> Wrap(std::shared_ptr<Model> model) {
  return std::make_shared<Wrapper>(std::move(model));
}

}  // namespace

REGISTER_TYPE(ChangeWeaponController, Component);

void ChangeWeaponController::Describe(Type<ChangeWeaponController>&) {}

ChangeWeaponController::ChangeWeaponController() = default;
ChangeWeaponController::~ChangeWeaponController() = default;

void ChangeWeaponController::OnWake() {
  // The panel takes this controller as its owner, which is how its equip commands can raise
  // NotifyChangeWeapon here.
  characterViewModel = std::make_shared<InGameCharacterViewModel>(Ref<player::IChangeWeaponController>(this));
  characterViewModel->Init();
}

void ChangeWeaponController::OnStart() {
  using T = ChangeWeaponController;
  // The dictionary is complete before the handlers are added, so each change is applied on top of
  // a full load.
  LoadData();
  NotifyChangeWeapon.Add(this, &T::SelectWeaponResult);
  data::InventoryMessage& bag = *BagManager::Instance().InventoryMsg();
  bag.BoughtWeaponItems().CollectionChanged.Add(this, &T::OnBoughtWeaponsChanged);
  bag.WeaponItems().CollectionChanged.Add(this, &T::OnOwnedWeaponsChanged);
  PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.Add(this, &T::OnPlayerChanged);
}

// Takes back the binding source that Init added in OnWake.
void ChangeWeaponController::OnDestroy() { characterViewModel->Release(); }

void ChangeWeaponController::LoadData() {
  weaponDictionary.Clear();
  for (const auto& [instanceID, record] : BagManager::Instance().BoughtWeaponDictionary()) {
    weaponDictionary[instanceID] = ModelOver(record, true);
  }
  // An id found in both collections ends up with the bag manager's own model, because this loop
  // overwrites the entry made above: id 7 is first a new model over the bought record, then the
  // bag's.
  for (const auto& [instanceID, model] : BagManager::Instance().WeaponDictionary())
    weaponDictionary[instanceID] = model;
  const PlayerCharacter& player = PlayerCharacter::Instance();
  InGameCharacterViewModel& panel = *characterViewModel;
  panel.SetFirstWeapon(Wrap<data::WeaponItemModelWrapper>(CreateWeaponModel(player.MainWeaponID())));
  panel.SetSecondWeapon(Wrap<data::WeaponItemModelWrapper>(CreateWeaponModel(player.SecondWeaponID())));
  panel.SetFirearmWeapon(Wrap<data::WeaponItemModelWrapper>(CreateWeaponModel(player.FirearmWeaponID())));
  panel.SetMaskEquipment(Wrap<data::EquipmentItemModelWrapper>(CreateEquipmentWeaponModel(player.HeadEquipmentID())));
  panel.SetBackEquipment(Wrap<data::EquipmentItemModelWrapper>(CreateEquipmentWeaponModel(player.BackEquipmentID())));
  panel.SetStampEquipment(Wrap<data::EquipmentItemModelWrapper>(CreateEquipmentWeaponModel(player.StampEquipmentID())));
}

// Makes a new model on each call. With byRow set, a row of type Equipment gives an
// EquipmentItemModel; without it, or without a row, the result is a plain WeaponItemModel whatever
// the record holds.
std::shared_ptr<WeaponItemModel> ChangeWeaponController::ModelOver(const std::shared_ptr<data::WeaponItem>& record,
                                                                   bool byRow) {
  const auto row = data::GameDataSet::Instance().GetWeaponItemData(record->ItemID());
  std::shared_ptr<WeaponItemModel> model;
  if (byRow && row && row->ItemType == data::ItemType::Equipment) {
    model = std::make_shared<EquipmentItemModel>(row, record);
  } else {
    model = std::make_shared<WeaponItemModel>(row, record);
  }
  // The model holds this command, so the command holds the model weakly; a strong capture would be
  // a cycle that keeps both alive.
  model->SetSelectCommand(MakeCommand(this, [this, chosen = std::weak_ptr(model)] {
    if (const auto weapon = chosen.lock()) OnSelectWeapon(weapon);
  }));
  return model;
}

// Prefers the bag manager's model and builds a new one only for bought gear. An id in neither
// collection is logged and gives null, which LoadData wraps as a slot without a model.
std::shared_ptr<WeaponItemModel> ChangeWeaponController::CreateWeaponModel(int instanceID) {
  if (auto owned = BagManager::Instance().WeaponDictionary().GetOr(instanceID)) return owned;
  if (const auto bought = BagManager::Instance().BoughtWeaponDictionary().GetOr(instanceID)) {
    return ModelOver(bought, false);
  }
  Log::Error("Invalid instanceID {0}", instanceID);
  return nullptr;
}

std::shared_ptr<EquipmentItemModel> ChangeWeaponController::CreateEquipmentWeaponModel(int instanceID) {
  // An empty equipment slot is a normal state, so this id returns early instead of being logged as
  // invalid.
  if (instanceID == kNoEquipment) return nullptr;
  auto record = BagManager::Instance().BoughtWeaponDictionary().GetOr(instanceID);
  // Both lookups here give raw records, not models, so the piece is built as an EquipmentItemModel
  // whichever collection it came from.
  if (!record) record = BagManager::Instance().InventoryMsg()->WeaponItems().GetOr(instanceID);
  if (!record) {
    Log::Error("Invalid instanceID {0}", instanceID);
    return nullptr;
  }
  auto model =
      std::make_shared<EquipmentItemModel>(data::GameDataSet::Instance().GetWeaponItemData(record->ItemID()), record);
  model->SetSelectCommand(MakeCommand(this, [this, chosen = std::weak_ptr(model)] {
    if (const auto piece = chosen.lock()) OnSelectWeapon(piece);
  }));
  return model;
}

// Falls back to the bag manager for ids that the dictionary lacks; the result is null when neither
// has the id.
player::OwnedGear ChangeWeaponController::GetWeaponByInstanceID(int instanceID) const {
  if (auto held = weaponDictionary.GetOr(instanceID)) return held;
  return BagManager::Instance().WeaponDictionary().GetOr(instanceID);
}

void ChangeWeaponController::ShowChangeDetailMenu(int instanceID) {
  if (const auto model = GetWeaponByInstanceID(instanceID)) OnSelectWeapon(model);
}

void ChangeWeaponController::OnSelectWeapon(const std::shared_ptr<WeaponItemModel>& model) {
  characterViewModel->Offer(model);
}

// Last step of a choice made in the panel. The slot is already changed there, so only the server
// is told; a null model sends nothing, and the new firearm flag plays no part here.
void ChangeWeaponController::SelectWeaponResult(WeaponPosition position, const player::OwnedGear& model, bool) {
  if (model) client::Server().ChangeWeapon(model->InstanceID(), position);
}

void ChangeWeaponController::OnBoughtWeaponsChanged(const BagChange& change) { ApplyBagChange(change, true); }

void ChangeWeaponController::OnOwnedWeaponsChanged(const BagChange& change) { ApplyBagChange(change, false); }

// Shared by both collections' handlers; bought names the collection that changed, which matters
// only for a reset.
void ChangeWeaponController::ApplyBagChange(const BagChange& change, bool bought) {
  using enum NotifyCollectionChangedAction;
  const data::InventoryMessage& bag = *BagManager::Instance().InventoryMsg();
  switch (change.Action) {
    case Add:
      // An added id replaces any model already stored under it, and the row decides its type, as
      // in LoadData.
      for (const auto& [instanceID, record] : change.NewItems) weaponDictionary[instanceID] = ModelOver(record, true);
      return;
    case Remove:
      for (const auto& [instanceID, record] : change.OldItems) weaponDictionary.Remove(instanceID);
      return;
    case Reset: {
      // A reset of one collection keeps the models of the other.
      const auto& other = bought ? bag.WeaponItems() : bag.BoughtWeaponItems();
      // If the bought collection is reset while WeaponItems holds only id 7, the model of 7 stays
      // and that of 9 goes.
      for (const int instanceID : weaponDictionary.Keys()) {
        if (!other.Contains(instanceID)) weaponDictionary.Remove(instanceID);
      }
      return;
    }
    case Replace:
    case Move:
      return;
  }
}

// Refreshes just the slot whose property name was raised and ignores other names. The id is read
// from the record at this moment, since the event carries only the name.
void ChangeWeaponController::OnPlayerChanged(Object&, PropertyName name) {
  const data::PlayerMessage& player = *PlayerCharacter::Instance().PlayerMsg();
  InGameCharacterViewModel& panel = *characterViewModel;
  // A model that is not equipment fails the cast and becomes null, so the slot shows as empty
  // rather than holding the wrong kind of gear.
  const auto equipment = [this](int instanceID) {
    return Wrap<data::EquipmentItemModelWrapper>(
        std::dynamic_pointer_cast<EquipmentItemModel>(GetWeaponByInstanceID(instanceID)));
  };
  if (name == "MainWeaponID") {
    panel.SetFirstWeapon(Wrap<data::WeaponItemModelWrapper>(GetWeaponByInstanceID(player.MainWeaponID())));
  } else if (name == "SecondWeaponID") {
    panel.SetSecondWeapon(Wrap<data::WeaponItemModelWrapper>(GetWeaponByInstanceID(player.SecondWeaponID())));
  } else if (name == "FirearmWeaponID") {
    panel.SetFirearmWeapon(Wrap<data::WeaponItemModelWrapper>(GetWeaponByInstanceID(player.FirearmWeaponID())));
  } else if (name == "HeadEquipmentID") {
    panel.SetMaskEquipment(equipment(player.HeadEquipmentID()));
  } else if (name == "BackEquipmentID") {
    panel.SetBackEquipment(equipment(player.BackEquipmentID()));
  } else if (name == "StampEquipmentID") {
    panel.SetStampEquipment(equipment(player.StampEquipmentID()));
  }
}

}  // namespace screens
