/*
 * Keeps the player's item models in step with the records that the server pushes. A push is
 * deserialized into inventoryMsg or stateMsg, whose collections report their changes to the
 * handlers here. For weapons, fragments and skills a handler finds the config row and passes it
 * with the record to Adopt, which refreshes or creates the model. Advertisement models differ:
 * CreateInstance makes them from config, and pushes only give them a state.
 */
#include "data/mirrors/bag_manager.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/models/items/fragment_item_model.h"
#include "data/models/items/skill_item_model.h"
#include "data/models/offers/advertisement_item_model.h"
#include "data/models/offers/shop_item_model.h"

namespace data {

namespace {

template <class Change>
auto RecordsAddedBy(const Change& change) {
  std::vector<decltype(change.NewItems[0].second)> records;
  // Any action but Add gives an empty list, so the handlers' loops do nothing and a removed record
  // leaves its model in place.
  if (change.Action != NotifyCollectionChangedAction::Add) return records;
  for (const auto& [key, record] : change.NewItems) records.push_back(record);
  return records;
}

/// Hands a record to the model under `key`, or to a new one that `make` builds from the row.
template <class Models, class Key, class Record, class Row, class Make>
void Adopt(Models& models, const Key& key, const Record& record, const Row& row, Make make) {
  // An existing model is kept and given the new record, so those who hold it need not fetch
  // another. The row matters only when a model has to be built.
  if (const auto model = models.GetOr(key)) return model->SetMessage(record);
  // A record without a config row gets no model and is passed over silently.
  if (row) models.Add(key, make(row, record));
}

template <class Model>
constexpr auto kMake = [](const auto& row, const auto& record) { return std::make_shared<Model>(row, record); };

}  // namespace

BagManager::BagManager() = default;

BagManager::~BagManager() = default;

void BagManager::CreateInstance() {
  // Has to come before the messages are replaced, since it takes the handlers off the current
  // ones; it also keeps the ClientService events from being subscribed to twice. The first call
  // works too, as both messages exist from construction.
  ClearInstance();
  inventoryMsg = std::make_shared<InventoryMessage>();
  stateMsg = std::make_shared<StateMessage>();
  weaponDictionary.Clear();
  fragmentDictionary.Clear();
  skillDictionary.Clear();
  advertisementDic.Clear();

  inventoryMsg->WeaponItems().CollectionChanged.Add(this, &BagManager::OnWeaponsChanged);
  inventoryMsg->FragmentItems().CollectionChanged.Add(this, &BagManager::OnFragmentsChanged);
  inventoryMsg->SkillItems().CollectionChanged.Add(this, &BagManager::OnSkillsChanged);
  stateMsg->AdItemStates().CollectionChanged.Add(this, &BagManager::OnAdStatesChanged);
  client::ClientService::Instance().PushStateDataEvent.Add(this, &BagManager::OnStatePushed);
  client::ClientService::Instance().PushInventoryDataEvent.Add(this, &BagManager::OnInventoryPushed);

  // Init comes before the loop, which reads the config's categories.
  GameDataSet::Instance().Init();
  for (const auto& [category, row] : GameDataSet::Instance().advertisementItemCategoryDictionary) {
    advertisementDic.Add(category, std::make_shared<AdvertisementItemModel>(row->ItemID));
  }
}

void BagManager::ClearInstance() {
  inventoryMsg->WeaponItems().CollectionChanged.RemoveAll(this);
  inventoryMsg->FragmentItems().CollectionChanged.RemoveAll(this);
  inventoryMsg->SkillItems().CollectionChanged.RemoveAll(this);
  stateMsg->AdItemStates().CollectionChanged.RemoveAll(this);
  client::ClientService::Instance().PushStateDataEvent.RemoveAll(this);
  client::ClientService::Instance().PushInventoryDataEvent.RemoveAll(this);
}

const RecordMap<std::string, TalentItem>* BagManager::GetTalentContainer() const {
  const std::string& id = PlayerCharacter::Instance().CurrentCharacter();
  // The pointer leads into the character's record, so it is good only as long as that record
  // lives.
  if (const auto character = CharacterDictionary().GetOr(id)) return &character->Talents();
  Log::Error("Invalid character id {0}", id);
  return nullptr;
}

std::shared_ptr<AdvertisementItemModel> BagManager::GetAdvertisementItemModel(AdCategory category) const {
  return advertisementDic.GetOr(category);
}

// Only sends the request and opens the network message box; the bag itself is left as it is until
// a push changes it. A null model, or one without its shop row, sends nothing.
void BagManager::BuyShopItem(const Ref<ShopItemModel>& shopItemModel) const {
  if (!shopItemModel || !shopItemModel->NestedShopItemData()) return;
  client::Server().BuyShopItem(shopItemModel->ShopItemID());
  client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
}

// Models are keyed by InstanceID, but the row is found by ItemID: instances 7 and 8 of the same
// weapon get a model each, built from one row.
void BagManager::OnWeaponsChanged(const Change<int, WeaponItem>& change) {
  for (const auto& record : RecordsAddedBy(change)) {
    const auto row = GameDataSet::Instance().GetWeaponItemData(record->ItemID());
    Adopt(weaponDictionary, record->InstanceID(), record, row, &WeaponItemModel::Create);
  }
}

void BagManager::OnFragmentsChanged(const Change<std::string, FragmentItem>& change) {
  for (const auto& record : RecordsAddedBy(change)) {
    const auto row = GameDataSet::Instance().GetFragmentItemData(record->ItemID());
    // Fragments have no instances here, so ItemID serves both as the model's key and to find the
    // row.
    Adopt(fragmentDictionary, record->ItemID(), record, row, kMake<FragmentItemModel>);
  }
}

void BagManager::OnSkillsChanged(const Change<std::string, SkillItem>& change) {
  for (const auto& record : RecordsAddedBy(change)) {
    const auto row = GameDataSet::Instance().GetSkillItemData(record->ItemID());
    Adopt(skillDictionary, record->ItemID(), record, row, kMake<SkillItemModel>);
  }
}

// States arrive by item ID while the models are kept by category, so the row leads from one to the
// other. A state is dropped when it has no row or its category has no model.
void BagManager::OnAdStatesChanged(const Change<std::string, AdvertisementItemState>& change) {
  if (change.Action != NotifyCollectionChangedAction::Add) return;
  for (const auto& [itemID, state] : change.NewItems) {
    const auto row = GameDataSet::Instance().GetAdvertisementItemData(itemID);
    if (const auto model = row ? GetAdvertisementItemModel(row->Category) : nullptr) model->SetItemState(state);
  }
}

}  // namespace data
