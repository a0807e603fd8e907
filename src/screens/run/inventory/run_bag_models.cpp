// The item models of the run bag: made at the start of a run, and kept in step with the pushes of the server rules.
#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/config/rows/shop_rows.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/gear/equipment_item_model.h"
#include "data/records/inventory_cache_message.h"
#include "data/saves/game_storage_message.h"
#include "foundation/binding/model/command.h"
#include "player/attributes/game_attribute_container.h"
#include "player/customization/customization_controller.h"
#include "player/player_controller.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "screens/run/status/in_game_attribute_flag_view_model.h"
#include "shell/hints/toast_view_model.h"

namespace screens {

using data::GameDataSet;
using data::ItemType;
using server::InventoryResult;

namespace {

// Serialize and Deserialize must use the same key; changing it would make runs already stored lose
// their start power-ups.
constexpr char kStorageKey[] = "InGameInventoryViewModel";

/// The part of a stored run that is the bag's own.
struct SerializeData {
  // Names the fields that are stored; a new member has to be listed here to be kept with the run.
  static void Describe(Type<SerializeData>& type) { type.Fields<&SerializeData::startProps>(); }

  /// The instance ids of the power-ups brought from town.
  std::vector<int> startProps;
};

// The guess used when no stored list is known: a power-up counts as brought from town if the shop
// table offers it. Type and id are both compared, because an item of another type could carry the
// same id.
bool SoldBeforeTheRun(const std::string& powerUpID) {
  for (const auto& [id, row] : GameDataSet::Instance().powerUpShopDictionary) {
    if (row->ItemRef.ItemType() == ItemType::PowerUp && row->ItemRef.ItemID() == powerUpID) return true;
  }
  return false;
}

// A fragment is a blueprint when it composes a weapon, a firearm or a piece of equipment. A
// missing row is not a blueprint.
bool IsBlueprintRow(const data::FragmentItemData* row) {
  if (!row) return false;
  const ItemType made = row->ComposeItemType;
  return made == ItemType::Weapon || made == ItemType::Firearm || made == ItemType::Equipment;
}

// Does nothing without a hero or its container, so it may be called while the run is still being
// set up.
void RefreshHeroAttributes() {
  const auto hero = player::PlayerController::Existing();
  if (hero && hero->AttributeContainer()) hero->AttributeContainer()->RefreshData();
}

/// The records that a push adds and the run does not hold yet; one that it holds already is logged and skipped.
template <class Record>
std::vector<std::shared_ptr<Record>> AddedAnew(const InGameInventoryViewModel::BagChange<Record>& change,
                                               const InGameInventoryViewModel& inventory, std::string_view kind) {
  std::vector<std::shared_ptr<Record>> records;
  // Any other kind of change gives an empty list, so handlers can run their add loop without
  // testing the action.
  if (change.Action != NotifyCollectionChangedAction::Add) return records;
  for (const auto& [instanceID, record] : change.NewItems) {
    if (inventory.FindItem(instanceID)) {
      Log::Warning("Try to add exist {0} , Instance ID {1}", kind, instanceID);
    } else {
      records.push_back(record);
    }
  }
  return records;
}

template <class Record>
std::vector<int> Removed(const InGameInventoryViewModel::BagChange<Record>& change) {
  // Returns the ids as pushed, held or not; the callers check each one before dropping it.
  std::vector<int> ids;
  if (change.Action != NotifyCollectionChangedAction::Remove) return ids;
  for (const auto& [instanceID, record] : change.OldItems) ids.push_back(instanceID);
  return ids;
}

}  // namespace

// Makes the item findable by instance id and lets it be selected. An item already stored under
// that id is replaced.
void InGameInventoryViewModel::Adopt(const ItemPtr& item) {
  instanceIDItems[item->InstanceID()] = item;
  // The command keeps the id rather than the item. The item owns its command, so holding the item
  // here would keep it alive forever, and after a removal the lookup finds nothing and the click
  // is ignored.
  item->SetSelectCommand(MakeCommand(this, [this, id = item->InstanceID()] {
    if (const ItemPtr held = FindItem(id)) OnSelectItem(held);
  }));
}

void InGameInventoryViewModel::AdoptWeapon(const player::OwnedGear& model) {
  instanceIDItems[model->InstanceID()] = model;
  // A weak pointer, because the model owns this command and a strong one would form a cycle.
  // Weapons go to the character view instead of the bag's selection.
  model->SetSelectCommand(MakeCommand(this, [this, chosen = std::weak_ptr(model)] {
    if (const auto weapon = chosen.lock(); weapon && characterViewModel) characterViewModel->UpdateSelectWeapon(weapon);
  }));
}

// Gives null for an id the run does not hold; AddedAnew uses that to recognise new records.
InGameInventoryViewModel::ItemPtr InGameInventoryViewModel::FindItem(int instanceID) const {
  return instanceIDItems.GetOr(instanceID);
}

// Creates the model and files it by its row. It is adopted in every case, even without a row, so
// that later removals and uses can find it by instance id.
void InGameInventoryViewModel::AddPowerUp(const std::shared_ptr<data::PowerUpItem>& record, bool atLoad) {
  const auto row = GameDataSet::Instance().GetPowerUpData(record->ItemID());
  auto model = std::make_shared<data::PowerUpItemModel>(row, record);
  Adopt(model);
  if (row && row->PutInBag) {
    inventoryItemList.Add(model);
    // PutInBag decides first: such an item gets a bag cell and is never listed among the attribute
    // bonuses, even if its type is Attribute. Attribute items outside the bag are listed only at
    // load, not when a push brings them during the run.
    AddInventoryItemToCell(model);
  } else if (atLoad && row && row->Type == data::PowerUpType::Attribute) {
    attributePowerUpItems.push_back(model);
    if (const auto flags = InGameAttributeFlagViewModel::Existing()) flags->AddPoweUpFlagItem(*model);
  }
  if (atLoad && BroughtFromTown(*record)) initialPowerUpItems.push_back(model);
}

bool InGameInventoryViewModel::BroughtFromTown(const data::PowerUpItem& record) const {
  // Once a stored list has been read it decides alone, even when it is empty; the shop table is
  // asked only before that.
  if (storedStartProps) return std::ranges::count(*storedStartProps, record.InstanceID()) > 0;
  return SoldBeforeTheRun(record.ItemID());
}

void InGameInventoryViewModel::Serialize(data::GameStorageMessage& storage) {
  SerializeData stored;
  // Instance ids are enough, since the items themselves are found again in the bag.
  for (const auto& model : initialPowerUpItems) stored.startProps.push_back(model->InstanceID());
  storage.StoreShare(kStorageKey, stored);
}

void InGameInventoryViewModel::Deserialize(const data::GameStorageMessage& storage) {
  const auto stored =
      storage.RestoreShare<SerializeData>(kStorageKey, "The stored run does not tell which power-ups came from town");
  // Without a stored part the lists keep what the guess from the shop table gave them.
  if (!stored) return;
  // Set before the rebuild below, because BroughtFromTown reads it. If the bag is loaded only
  // later, the loop finds no items and AddPowerUp uses the stored list instead.
  storedStartProps = stored->startProps;
  // The bag may have been loaded already, with the guess.
  initialPowerUpItems.clear();
  for (const auto& [instanceID, item] : instanceIDItems) {
    const auto powerUp = std::dynamic_pointer_cast<data::PowerUpItemModel>(item);
    if (powerUp && BroughtFromTown(*powerUp->NestMessage())) initialPowerUpItems.push_back(powerUp);
  }
  RefreshQuicklyCell();
}

// A skill is entered in the skill list, the bag list and the map by id, and then gets a cell.
// LoadCacheData and the pushes both come through here, so both give the same result.
void InGameInventoryViewModel::AddSkill(const std::shared_ptr<data::SkillItem>& record) {
  auto model =
      std::make_shared<data::SkillItemModel>(GameDataSet::Instance().GetSkillItemData(record->ItemID()), record);
  skillItemList.Add(model);
  inventoryItemList.Add(model);
  Adopt(model);
  SetProperty(containsSkill, true, "ContainsSkill");
  AddInventoryItemToCell(model);
}

void InGameInventoryViewModel::AddFragment(const std::shared_ptr<data::FragmentItem>& record) {
  const auto row = GameDataSet::Instance().GetFragmentItemData(record->ItemID());
  auto model = std::make_shared<data::FragmentItemModel>(row, record);
  Adopt(model);
  inventoryItemList.Add(model);
  if (IsBlueprintRow(row.get())) {
    weaponBlueprintList.Add(model);
    // Keyed by item id, so a second blueprint of the same kind replaces the first here, while
    // weaponBlueprintList holds both.
    blueprintContainer[model->ItemID()] = model;
    SetProperty(containsBlueprint, true, "ContainsBlueprint");
  }
  // A fragment whose row has SaveToBag set is in inventoryItemList but gets no cell; one without a
  // row does get a cell.
  if (!row || !row->SaveToBag) AddInventoryItemToCell(model);
}

// Run weapons enter only the map by id. They take no bag cell and are not in inventoryItemList.
void InGameInventoryViewModel::AddRunWeapon(const std::shared_ptr<data::WeaponItem>& record) {
  AdoptWeapon(data::WeaponItemModel::Create(GameDataSet::Instance().GetWeaponItemData(record->ItemID()), record));
}

void InGameInventoryViewModel::LoadCacheData() {
  attributePowerUpItems.clear();
  initialPowerUpItems.clear();
  for (const auto& [instanceID, record] : Cache().PowerUpItems()) AddPowerUp(record, true);
  // Comes after the power-ups, so that attributePowerUpItems, which Modify reads, is already
  // filled when the attributes are refreshed.
  RefreshHeroAttributes();
  for (const auto& [instanceID, owned] : data::BagManager::Instance().WeaponDictionary()) {
    AdoptWeapon(data::WeaponItemModel::Create(owned->NestData(), owned->NestMessage()));
  }
  for (const auto& [instanceID, record] : Cache().WeaponItems()) {
    // Weapons from the bag manager were adopted just before and take precedence; a run record with
    // the same instance id makes no second model.
    if (!instanceIDItems.Contains(instanceID)) AddRunWeapon(record);
  }
  for (const auto& [instanceID, record] : Cache().SkillItems()) AddSkill(record);
  for (const auto& [instanceID, record] : Cache().FragmentItems()) AddFragment(record);
  if (const auto hero = player::PlayerController::Existing()) hero->UpdateAttribute(true);
}

// The item must be held, which the callers check. It is looked up before the map entry goes,
// because the cell and the list are searched by the item itself.
void InGameInventoryViewModel::DropBagItem(int instanceID) {
  const ItemPtr item = FindItem(instanceID);
  RemoveInventoryItemFromCell(item);
  inventoryItemList.Remove(item);
  instanceIDItems.Remove(instanceID);
}

void InGameInventoryViewModel::OnWeaponItemsChanged(const BagChange<data::WeaponItem>& change) {
  for (const auto& record : AddedAnew(change, *this, "weapon")) AddRunWeapon(record);
}

void InGameInventoryViewModel::OnSkillItemsChanged(const BagChange<data::SkillItem>& change) {
  for (const auto& record : AddedAnew(change, *this, "item")) AddSkill(record);
  // At most one of the two loops has anything to do, since a change is either an Add or a Remove.
  for (const int instanceID : Removed(change)) {
    if (instanceIDItems.Contains(instanceID)) DropBagItem(instanceID);
  }
  RefreshInventoryCollectionView();
}

void InGameInventoryViewModel::OnPowerUpItemsChanged(const BagChange<data::PowerUpItem>& change) {
  // Passing false marks a pickup during the run: it is counted neither as an attribute bonus nor
  // as brought from town.
  for (const auto& record : AddedAnew(change, *this, "item")) AddPowerUp(record, false);
  for (const int instanceID : Removed(change)) {
    // This pointer keeps the model alive after DropBagItem, because the flags and the two lists
    // below still need it.
    const auto model = std::dynamic_pointer_cast<data::PowerUpItemModel>(FindItem(instanceID));
    if (!model) {
      Log::Warning("Try to remove non-exist item , Instance ID {0}", instanceID);
      continue;
    }
    DropBagItem(instanceID);
    if (const auto flags = InGameAttributeFlagViewModel::Existing()) flags->RemoveIconFlags(*model);
    std::erase(attributePowerUpItems, model);
    std::erase(initialPowerUpItems, model);
  }
  // Only additions and removals alter which items exist. For other actions the key count, the
  // quick cells and the view are not refreshed from here.
  if (change.Action != NotifyCollectionChangedAction::Add && change.Action != NotifyCollectionChangedAction::Remove) {
    return;
  }
  UpdateKeyNumber();
  RefreshQuicklyCell();
  RefreshInventoryCollectionView();
}

void InGameInventoryViewModel::OnFragmentItemsChanged(const BagChange<data::FragmentItem>& change) {
  for (const auto& record : AddedAnew(change, *this, "item")) AddFragment(record);
  for (const int instanceID : Removed(change)) {
    if (instanceIDItems.Contains(instanceID)) DropBagItem(instanceID);
  }
  RefreshInventoryCollectionView();
}

// The run's own map comes first and the bag manager is the fallback. If the id is held but belongs
// to something other than a weapon, the cast gives null and the fallback is not tried.
player::OwnedGear InGameInventoryViewModel::GetWeaponByInstanceID(int instanceID) const {
  if (const ItemPtr* held = instanceIDItems.Find(instanceID)) {
    return std::dynamic_pointer_cast<data::WeaponItemModel>(*held);
  }
  return data::BagManager::Instance().WeaponDictionary().GetOr(instanceID);
}

// Builds nothing new: it returns the model already held, seen as equipment. An empty slot's
// invalid id, an unknown id and a weapon that is not equipment all give null.
std::shared_ptr<data::EquipmentItemModel> InGameInventoryViewModel::CreateEquipmentWeaponModel(int instanceID) const {
  if (instanceID == data::Config::InvalidInstanceID) return nullptr;
  return std::dynamic_pointer_cast<data::EquipmentItemModel>(GetWeaponByInstanceID(instanceID));
}

// Fills the slots from the models the hero wears now, whereas LoadBagData goes by the ids in the
// player's record. It never creates the character view, so that must exist already or nothing
// happens.
void InGameInventoryViewModel::LoadStorageData() {
  const auto hero = player::PlayerController::Existing();
  if (!characterViewModel || !hero || !hero->customization) return;
  const player::CustomizationController& outfit = *hero->customization;
  characterViewModel->FillSlots({outfit.mainWeaponModel, outfit.secondWeaponModel, outfit.firearmWeaponModel},
                                {std::dynamic_pointer_cast<data::EquipmentItemModel>(outfit.maskModel),
                                 std::dynamic_pointer_cast<data::EquipmentItemModel>(outfit.cloakModel),
                                 std::dynamic_pointer_cast<data::EquipmentItemModel>(outfit.stampModel)});
}

void InGameInventoryViewModel::LoadBagData() {
  if (!useExternalData) return;
  // Created once and reused, so repeated loads refill the slots of the same view.
  // GetWeaponByInstanceID looks in the run's map first, so the slots show the models adopted
  // there.
  if (!characterViewModel) characterViewModel = std::make_shared<InGameCharacterViewModel>(*this);
  const data::PlayerCharacter& player = data::PlayerCharacter::Instance();
  characterViewModel->FillSlots(
      {GetWeaponByInstanceID(player.MainWeaponID()), GetWeaponByInstanceID(player.SecondWeaponID()),
       GetWeaponByInstanceID(player.FirearmWeaponID())},
      {CreateEquipmentWeaponModel(player.HeadEquipmentID()), CreateEquipmentWeaponModel(player.BackEquipmentID()),
       CreateEquipmentWeaponModel(player.StampEquipmentID())});
}

void InGameInventoryViewModel::OnReplyChangeWeapon(InventoryResult result, int instanceID,
                                                   server::WeaponPosition position) {
  // This refusal gets a toast, other failures end silently, and in both cases the slots stay
  // unchanged.
  if (result == InventoryResult::InvalidInstanceID) return shell::ShowToast(data::TranslationID::InvalidInstanceID);
  if (result != InventoryResult::Success) return;
  const player::OwnedGear model = data::BagManager::Instance().WeaponDictionary().GetOr(instanceID);
  NotifyChangeWeapon.Raise(position, model, false);
  if (characterViewModel) characterViewModel->ShowInSlot(position, model);
  NotifyAllPropertiesChanged();
}

// Acts only on the weapon in the hero's hand. A reply about another weapon, or one that comes when
// none is held, is ignored.
void InGameInventoryViewModel::OnReplyConsumeWeaponDurability(InventoryResult result, int instanceID) {
  const auto hero = player::PlayerController::Existing();
  if (result != InventoryResult::Success || !hero || !hero->CurrentWeaponModel()) return;
  if (hero->CurrentWeaponModel()->InstanceID() != instanceID) return;
  const auto held = std::dynamic_pointer_cast<data::WeaponItemModel>(FindItem(instanceID));
  // The attributes are refreshed only when the durability reads exactly 0. A drop from 5 to 4
  // changes nothing here, which spares a refresh on each ordinary hit.
  if (held && held->NestMessage() && held->NestMessage()->Durability() == 0) RefreshHeroAttributes();
}

}  // namespace screens
