/*
 * Runs a dungeon event from the draw to its outcome. GenerateDungeonEvent draws a row, builds its
 * choices with a command each, pauses the level and opens the dialog. A chosen command reaches
 * OnSelectItem, which leaves, offers a video first, or sends the choice to the server; costs and
 * gifts are applied only when a successful reply arrives. Attribute changes other than health and
 * energy costs gather in attributeDataItems, which Modify feeds to the hero's attributes and which
 * goes into the stored run. CloseMessageBox undoes the pause, so a path that ends the dialog must
 * go through it.
 */
#include "screens/run/events/dungeon_event_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "combat/buffs/buff_controller.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/saves/game_storage_message.h"
#include "data/texts/localization.h"
#include "dungeon/drops/drop_controller.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/core/random.h"
#include "foundation/binding/model/command.h"
#include "platform/ads/advertisement_helper.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "player/attributes/game_attribute_container.h"
#include "player/customization/customization_controller.h"
#include "player/player_controller.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {

using client::ClientService;
using client::NetworkHoldManager;
using data::EventRewardItemData;
using data::ItemType;
using data::RewardValueOperation;
using shell::LevelStateMachine;
using shell::MessageBoxManager;
using shell::MessageBoxResult;

namespace {

/// What the events of a run have done to the hero's attributes, in a stored run.
struct StorageData {
  static void Describe(Type<StorageData>& type) { type.Fields<&StorageData::dataList>(); }

  std::vector<player::ConfigurableAttributeData::DataItem> dataList;
};

// Null while the inventory screen does not exist, so callers test it before they ask about runes.
std::shared_ptr<InGameCharacterViewModel> CharacterPanel() {
  const auto inventory = InGameInventoryViewModel::Existing();
  return inventory ? inventory->CharacterViewModel() : nullptr;
}

/// The worn model of the slot that the piece is for; null for a piece without a row.
const player::OwnedGear* WornIn(player::CustomizationController& outfit, const std::string& equipmentID) {
  // The cast also turns away a row that exists but is no equipment, which gives null just as a
  // missing row does.
  const auto row = std::dynamic_pointer_cast<const data::EquipmentItemData>(
      data::GameDataSet::Instance().GetWeaponItemData(equipmentID));
  if (!row) return nullptr;
  switch (row->SubType) {
    case data::EquipmentType::Mask:
      // The address of the slot itself is returned, not of the piece in it; UnEquipEquipment
      // compares these addresses to learn which slot to empty.
      return &outfit.maskModel;
    case data::EquipmentType::Stamp:
      return &outfit.stampModel;
    case data::EquipmentType::Cloak:
      return &outfit.cloakModel;
    default:
      return nullptr;
  }
}

// Two kinds of nothing are told apart from a match here: a null pointer means that the piece has
// no slot, an empty slot means that nothing is worn in it.
bool Wears(const player::OwnedGear* worn, const std::string& equipmentID) {
  return worn && *worn && (*worn)->ItemID() == equipmentID;
}

/// The fragment that a line asks for: its own id, or the first of its container.
const std::string& FragmentOf(const EventRewardItemData& reward) {
  // The result is a reference, so the empty answer needs a string that outlives the call.
  static const std::string kNone;
  if (!reward.RewardItemID.empty()) return reward.RewardItemID;
  return reward.RandomContainer.empty() ? kNone : reward.RandomContainer.front();
}

// One fragment may lie in several stacks, so their numbers are summed: stacks of 2 and 3 meet a
// price of 5 that neither meets alone.
int FragmentsInRunBag(const std::string& fragmentID) {
  int count = 0;
  for (const auto& [instanceID, stack] : data::InGameCacheManager::Instance().CacheMessage()->FragmentItems()) {
    if (stack->ItemID() == fragmentID) count += stack->Number();
  }
  return count;
}

/// Whether the hero can pay one costing line.
bool Meets(const EventRewardItemData& reward, const player::PlayerController& hero,
           const DungeonEventViewModel& screen) {
  const auto& bag = *data::InGameCacheManager::Instance().CacheMessage();
  switch (reward.ItemType) {
    case ItemType::Currency:
      if (reward.RewardItemID == "Gold_One") return bag.Gold() >= reward.number;
      if (reward.RewardItemID == "Soul_One") return bag.Soul() >= reward.number;
      // Another currency is not checked here, so the choice stays open and the server's reply
      // decides.
      return true;
    case ItemType::Attribute:
      // Paying with the last of one's health would kill, so health must stay above the price.
      if (reward.RewardItemID == "Hp") return hero.HP() > static_cast<float>(reward.number);
      // Energy may be spent to the last point, unlike health: with a price of 30, 30 energy is
      // enough, but health must be above 30.
      if (reward.RewardItemID == "MagicPoint") return hero.Energy() >= static_cast<float>(reward.number);
      // Other attributes have no floor: their cost becomes a negative entry in attributeDataItems,
      // so there is nothing to run out of.
      return true;
    case ItemType::Rune: {
      const auto panel = CharacterPanel();
      // Without the panel the runes cannot be looked up, and the cost counts as one that cannot be
      // paid.
      return panel && panel->CheckContainsRune(reward.RewardItemID);
    }
    case ItemType::Fragment:
      return FragmentsInRunBag(FragmentOf(reward)) >= reward.number;
    case ItemType::Equipment:
      return screen.VerifyPlayerEquipment(reward.RewardItemID);
    default:
      return true;
  }
}

/// The id that a giving line gives this time. A rune comes from those that the hero lacks, since one held already would
/// be paid for and never given; a hero who holds them all is not offered the line (see `HoldsEveryRune`).
const std::string& Drawn(const EventRewardItemData& reward) {
  // A filled container wins over the line's own id here, while FragmentOf prefers the own id.
  if (reward.RandomContainer.empty()) return reward.RewardItemID;
  // Holds pointers to the row's strings, so the reference returned below stays good after this
  // vector is gone; it lasts as long as the row does.
  std::vector<const std::string*> pool;
  const auto panel = reward.ItemType == ItemType::Rune ? CharacterPanel() : nullptr;
  for (const std::string& id : reward.RandomContainer) {
    // Only runes are filtered. For another type, or without the panel, `panel` is null and each id
    // enters the pool.
    if (!panel || !panel->CheckContainsRune(id)) pool.push_back(&id);
  }
  // The hero may have come to hold all of the runes since the choice was checked. The whole
  // container is then used again, so that the draw below never indexes an empty pool.
  if (pool.empty()) {
    for (const std::string& id : reward.RandomContainer) pool.push_back(&id);
  }
  return *pool[Random::Range(0, static_cast<int>(pool.size()))];
}

/// Whether the hero holds every rune that a giving line may give, so that it would give him nothing.
bool HoldsEveryRune(const EventRewardItemData& reward) {
  const auto panel = CharacterPanel();
  // A line that takes a rune must not close the choice here, for holding the rune is just what
  // that line needs; hence the test for Add.
  if (!panel || reward.ItemType != ItemType::Rune || reward.Operation != RewardValueOperation::Add) return false;
  const std::vector<std::string> runes =
      reward.RandomContainer.empty() ? std::vector{reward.RewardItemID} : reward.RandomContainer;
  // One missing rune keeps the choice open: with A and B in the container and A held, this is
  // false and Drawn gives B.
  return std::ranges::all_of(runes, [&](const std::string& rune) { return panel->CheckContainsRune(rune); });
}

}  // namespace

REGISTER_TYPE(DungeonEvenSelectionModel, BindableObject);

void DungeonEvenSelectionModel::Describe(Type<DungeonEvenSelectionModel>& type) {
  using T = DungeonEvenSelectionModel;
  type.Getters<&T::SelectionID, &T::Description, &T::IsExitSelection, &T::ReachCondition, &T::SelectCommand>();
}

REGISTER_TYPE(DungeonEventViewModel, BindableBehaviour);

void DungeonEventViewModel::Describe(Type<DungeonEventViewModel>& type) {
  using T = DungeonEventViewModel;
  DeclareSource(type);
  type.Fields<&T::buffContainer, &T::attributeDataItems>();
  type.Getters<&T::Title, &T::Description, &T::SelectionItemList>();
}

void DungeonEventViewModel::OnWake() {
  // Ties the attribute changes to the stored run; without a run there is nothing to register with,
  // and they are not stored.
  if (const auto run = dungeon::DungeonRoomManager::Existing()) run->RegisterSerializer(this);
}

void DungeonEventViewModel::OnStart() {
  for (const auto& buff : buffContainer) {
    // ApplyReward finds buffs by this name, so a reward's id must equal the template's name. When
    // two templates share a name, the first one stays.
    if (buff) buffDictionary.TryAdd(buff->Name(), buff);
  }
  // The container is given this object's own pointer, as is the server event below, so OnDestroy
  // has to take both back.
  if (const auto hero = player::PlayerController::Existing()) hero->AttributeContainer()->AddModifier(this);
  ClientService::Instance().ReplyAchieveDungeonEventRewardEvent.Add(
      this, &DungeonEventViewModel::Instance_ReplyAchieveDungeonEvenRewardEvent);
}

void DungeonEventViewModel::OnDisable() { dropController = nullptr; }

void DungeonEventViewModel::OnDestroy() {
  ClientService::Instance().ReplyAchieveDungeonEventRewardEvent.RemoveAll(this);
  if (const auto hero = player::PlayerController::Existing()) hero->AttributeContainer()->RemoveModifier(this);
}

// Events are drawn from a bag without putting them back. With three events in the table, three
// calls show each once; the fourth finds the bag empty, fills it again and may repeat the event
// just shown.
void DungeonEventViewModel::GenerateDungeonEvent(const Ref<dungeon::DropController>& drop) {
  // The old choices go before any early return, so a call that finds no events leaves no stale
  // choices behind.
  selectionItemList.Clear();
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  if (validEventContainer.empty()) {
    for (const auto& [eventID, row] : tables.eventDataDictionary) validEventContainer.push_back(eventID);
  }
  if (validEventContainer.empty()) return;
  const auto drawn = validEventContainer.begin() + Random::Range(0, static_cast<int>(validEventContainer.size()));
  eventData = tables.eventDataDictionary.Get(*drawn);
  // The iterator is spent after this, so the row has to be looked up before the erase.
  validEventContainer.erase(drawn);
  for (const std::string& selectionID : eventData->Selections) {
    const auto row = tables.GetEventSelectionData(selectionID);
    // A choice without a row is left out, and the event opens with the others.
    if (!row) continue;
    auto selection = std::make_shared<DungeonEvenSelectionModel>(row);
    // Judged once, as the dialog is built. The command below reads the stored answer and does not
    // weigh the costs again.
    selection->SetReachCondition(VerifySelectionCondition(*selection));
    // The choice owns its command and the command owns these lambdas; a shared pointer in them
    // would close a circle and keep the choice alive for good.
    std::weak_ptr<DungeonEvenSelectionModel> weak = selection;
    selection->SetSelectCommand(MakeCommand(
        this, [this, weak] { OnSelectItem(weak.lock()); },
        [weak] {
          const auto chosen = weak.lock();
          return chosen && chosen->ReachCondition();
        }));
    selectionItemList.Add(std::move(selection));
  }
  dropController = drop;
  // Undone by CloseMessageBox, which returns the level to its normal state.
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
  MessageBoxManager::Instance()->Open(shell::ScreenPanelsContainer::DungeonEventMessageBox);
  // Title and Description read straight from eventData, which was replaced without SetProperty, so
  // their bindings must be told.
  NotifyAllPropertiesChanged();
}

// A choice is open when every one of its costs can be paid, and it still has a rune to give if it gives one; outside a
// run nothing can be.
bool DungeonEventViewModel::VerifySelectionCondition(const DungeonEvenSelectionModel& selection) const {
  const auto hero = player::PlayerController::Existing();
  if (!hero || !hero->customization || !hero->customization->useExternalData) return false;
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  // An exit choice has no lines to test and so is open inside a run. A line whose row is missing
  // does not close the choice either.
  for (const std::string& rewardID : selection.NestData()->Rewards) {
    const auto reward = tables.GetEventRewardData(rewardID);
    if (reward && reward->Operation == RewardValueOperation::Sub && !Meets(*reward, *hero, *this)) return false;
    if (reward && HoldsEveryRune(*reward)) return false;
  }
  return true;
}

bool DungeonEventViewModel::VerifyPlayerEquipment(const std::string& equipmentID) const {
  const auto hero = player::PlayerController::Existing();
  return hero && hero->customization && Wears(WornIn(*hero->customization, equipmentID), equipmentID);
}

// Does nothing when that very piece is not worn, so another piece in the same slot stays on.
void DungeonEventViewModel::UnEquipEquipment(const std::string& equipmentID) const {
  const auto hero = player::PlayerController::Existing();
  if (!hero || !hero->customization) return;
  player::CustomizationController& outfit = *hero->customization;
  const player::OwnedGear* worn = WornIn(outfit, equipmentID);
  if (!Wears(worn, equipmentID)) return;
  // These compare slot addresses, not contents. Emptying one slot therefore cannot make a later
  // test match, and just one branch runs.
  if (worn == &outfit.maskModel) outfit.UnEquipMask();
  if (worn == &outfit.stampModel) outfit.UnEquipStamp();
  if (worn == &outfit.cloakModel) outfit.UnEquipCloak();
  // The piece has left its slot by now, so the refresh reckons the attributes without it.
  hero->AttributeContainer()->RefreshData();
}

// An exit choice is settled first and never reaches the server. A negative one waits for the
// answer to a box, and the rest are sent at once.
void DungeonEventViewModel::OnSelectItem(const std::shared_ptr<DungeonEvenSelectionModel>& selection) {
  if (!selection) return;
  if (selection->IsExitSelection()) {
    platform::SendAnalytics(platform::Analytic::ExitDungeonNpcata{.Count = 1});
    return CloseMessageBox();
  }
  if (selection->NestData()->IsNegative) {
    MessageBoxManager::Instance()->Open(shell::ScreenPanelsContainer::YesNoMessageBox,
                                        {.titleText = data::Localize(data::TranslationID::NegativeEvent_Title),
                                         .messageText = selection->NestData()->NegativeDesc,
                                         .yesText = data::Localize("Event.WatchVideo"),
                                         .noText = data::Localize("Event.BearIt"),
                                         .resultCallback = {this, [this, selection](MessageBoxResult result) {
                                                              ViewAdCancelNegativeEvent(result, selection);
                                                            }}});
    return;
  }
  TakeSelection(selection->SelectionID());
}

// No accepts the ill fortune at once; any other answer starts the video. Both the refusal and an
// unfinished video end in TakeSelection, while a finished one closes the dialog with no cost and
// no gift.
void DungeonEventViewModel::ViewAdCancelNegativeEvent(MessageBoxResult result,
                                                      const std::shared_ptr<DungeonEvenSelectionModel>& selection) {
  // Copied, because the video's outcome comes later and its callback needs an id of its own.
  const std::string selectionID = selection->SelectionID();
  if (result == MessageBoxResult::No) return TakeSelection(selectionID);
  // A watched video turns the ill fortune away; any other outcome lets it happen.
  platform::AdvertisementHelper::ShowVideoAD(data::AdCategory::NegativeEvent,
                                             {this, [this, selectionID](platform::AdsResult outcome) {
                                                if (outcome == platform::AdsResult::Finished) return CloseMessageBox();
                                                TakeSelection(selectionID);
                                              }});
}

// Only asks. The waiting box stays until the reply handler closes it, and nothing has been paid or
// given until then.
void DungeonEventViewModel::TakeSelection(const std::string& selectionID) {
  NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  client::Server().AchieveDungeonEventReward(selectionID);
}

void DungeonEventViewModel::Instance_ReplyAchieveDungeonEvenRewardEvent(server::InventoryResult result,
                                                                        const std::string& selectionID) {
  // Comes before the result is looked at, so that a refusal does not leave the waiting box up.
  NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  // A refusal applies nothing and leaves the dialog open with the level still paused, so the
  // player can choose again.
  if (result != server::InventoryResult::Success) return shell::ShowToast(data::TranslationID::NotEnoughGold);
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  const auto selection = tables.GetEventSelectionData(selectionID);
  if (!selection) return;
  // Dropped items are gathered over all the lines and fall together in one Drop. A choice that
  // costs 20 Hp and gives a weapon lowers health inside the loop, and the weapon falls after it.
  std::vector<data::DropItemData> drops;
  for (const std::string& rewardID : selection->Rewards) {
    if (const auto reward = tables.GetEventRewardData(rewardID)) ApplyReward(*reward, drops);
  }
  // Null when the event was opened without a controller or when OnDisable or OnExitMenu has
  // cleared it; the gathered drops are then let go, while the other rewards stand.
  if (dropController) {
    dropController->dropDataList = std::move(drops);
    dropController->Drop();
  }
  CloseMessageBox();
}

// Applies one line of a choice that the server has granted. Costs return inside the first switch,
// so the second one sees only gifts. Items that fall are added to `drops` for the caller, and the
// rest takes effect at once.
void DungeonEventViewModel::ApplyReward(const EventRewardItemData& reward, std::vector<data::DropItemData>& drops) {
  const auto hero = player::PlayerController::Existing();
  const auto panel = CharacterPanel();
  if (reward.Operation == RewardValueOperation::Sub) {
    switch (reward.ItemType) {
      case ItemType::Attribute:
        if (!hero) return;
        if (reward.RewardItemID == "Hp") return hero->SetHP(hero->HP() - static_cast<float>(reward.number));
        if (reward.RewardItemID == "MagicPoint")
          return hero->SetEnergy(hero->Energy() - static_cast<float>(reward.number));
        // A cost of 5 is stored as -5, so gifts and costs share one list and one way into the
        // attributes.
        return AddAttribute(reward.RewardItemID, -static_cast<float>(reward.number));
      case ItemType::Equipment:
        return UnEquipEquipment(reward.RewardItemID);
      case ItemType::Rune:
        if (panel) panel->OnRemoveRune(reward.RewardItemID);
        return;
      // Currency is the server's to spend, and fragments are only asked to be held.
      default:
        return;
    }
  }
  // Drawn once and kept, since a second call could pick another id.
  const std::string& itemID = Drawn(reward);
  switch (reward.ItemType) {
    case ItemType::Weapon:
    case ItemType::Firearm:
    case ItemType::Fragment:
    case ItemType::Equipment:
    case ItemType::Skill:
    case ItemType::PowerUp:
      drops.push_back({.ItemID = itemID, .ItemType = reward.ItemType, .Number = reward.number});
      return;
    case ItemType::Attribute:
      return AddAttribute(itemID, static_cast<float>(reward.number));
    case ItemType::Rune:
      if (panel) panel->OnCollectRunes(itemID, false);
      return;
    case ItemType::Buff:
      // A buff whose name is not among the templates is passed over without a message.
      if (const auto* buff = buffDictionary.Find(itemID); buff && hero && hero->buffController) {
        hero->buffController->AddBuff(*buff);
      }
      return;
    default:
      return;
  }
}

// The entry must be in the list before the refresh, so that a Modify run by it already counts the
// change.
void DungeonEventViewModel::AddAttribute(const std::string& key, float value) {
  attributeDataItems.push_back({.key = key, .value = value});
  if (const auto hero = player::PlayerController::Existing()) hero->AttributeContainer()->RefreshData();
}

// By name: a toast or the waiting box may stand above the dialog by now.
void DungeonEventViewModel::CloseMessageBox() {
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState);
  MessageBoxManager::Instance()->Close(shell::ScreenPanelsContainer::DungeonEventMessageBox, true);
}

// Passes on each stored change by itself. Entries with the same key are not merged, so 5 and -2
// are added one after the other and come to 3.
void DungeonEventViewModel::Modify(data::IModifierController& attributes) {
  for (const auto& item : attributeDataItems) attributes.AddAttributeValue(item.key, item.value);
}

void DungeonEventViewModel::Serialize(data::GameStorageMessage& storage) {
  // A run in which no event has changed an attribute gets no entry at all.
  if (attributeDataItems.empty()) return;
  storage.StoreShare(BindName, StorageData{attributeDataItems});
}

void DungeonEventViewModel::Deserialize(const data::GameStorageMessage& storage) {
  const auto stored = storage.RestoreShare<StorageData>(BindName, "The events' attribute changes were dropped");
  if (!stored) return;
  // Appended, not assigned, so a change made before the restore is kept.
  attributeDataItems.insert(attributeDataItems.end(), stored->dataList.begin(), stored->dataList.end());
  if (attributeDataItems.empty()) return;
  if (const auto hero = player::PlayerController::Existing()) hero->AttributeContainer()->RefreshData();
}

}  // namespace screens
