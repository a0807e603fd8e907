// The item teleporter: skill cards, fragments and blueprints chosen from the bag are sent home, out of the run.
#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/records/inventory_cache_message.h"
#include "data/texts/localization.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "player/attributes/game_attribute_container.h"
#include "player/player_controller.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/tutorial/game_tutorial_manager.h"
#include "shell/tutorial/tutorial_room.h"

namespace screens {

using data::ItemType;
using data::TranslationID;
using server::InventoryResult;
using shell::GuideStepType;
using shell::MessageBoxManager;
using shell::MessageBoxResult;

namespace {

constexpr char kDiscountAttribute[] = "DiscountTeleport";

// Existing() may give null, so callers test the result before they open or close the network box.
Ref<client::NetworkHoldManager> Hold() { return client::NetworkHoldManager::Existing(); }

// True only when a room manager exists, it has its tutorial room flag set, and the tutorial
// manager is there. OnSendAnswer relies on this to decide whether the server is asked at all.
bool InTutorialRoom() {
  const auto rooms = dungeon::DungeonRoomManager::Existing();
  return rooms && rooms->tutarialRoom && shell::GameTutorialManager::Instance();
}

}  // namespace

// Prepares one visit: count empty cells, no transfer made yet, and whether the visit charges gold.
// The cells are new objects, so nothing of an earlier visit's contents or signs carries over. A
// count of 0 leaves the list empty, which OnEnterAlchemyMenu allows for.
void InGameInventoryViewModel::InitAlchemyCountData(int count, bool isFree) {
  isUseAlchemy = false;
  alchemyContainer = count;
  alchemyIsFree = isFree;
  emptyAlchemyItemCellList.Clear();
  for (int i = 0; i < count; ++i) emptyAlchemyItemCellList.Add(std::make_shared<InventoryCellModel>());
}

void InGameInventoryViewModel::EnterTeleporter() {
  // The five cells must exist before the menu state is pushed, because OnEnterAlchemyMenu puts its
  // sign on the first of them. The visit is free, so selected items add 0 to the cost.
  InitAlchemyCountData(5, true);
  shell::ScreenManagerEx::Instance()->PushState(kAlchemyMenuState);
}

// Starts with an empty selection: items still listed from before lose their marks first, and then
// the list and its cost are cleared together, since the cost is the running sum over that list.
void InGameInventoryViewModel::OnEnterAlchemyMenu() {
  if (!emptyAlchemyItemCellList.IsEmpty()) {
    signAlchemyItemCell = emptyAlchemyItemCellList[0];
    signAlchemyItemCell->SetSignForAlchemy(true);
  }
  for (const ItemPtr& item : alchemyItemList) {
    item->SetMarkAlchemy(false);
    item->SetIsSelected(false);
  }
  alchemyItemList.clear();
  alchemyGoldCost = 0;
  isInAlchemyMenu = true;
  NotifyAllPropertiesChanged();
  RefreshAlchemyCollectionView();
  if (InTutorialRoom()) StartRoutine(ReportTeleporterStep());
}

Routine InGameInventoryViewModel::ReportTeleporterStep() {
  // The short wait is in real seconds. The current step is looked up only after it, so a tutorial
  // that has no step by then is left alone.
  co_await RealSeconds(0.1f);
  if (shell::Tutorial::CurrentStep()) shell::Tutorial::AchiveStep(GuideStepType::Dungeon_Button_SelectTeleportItem);
}

// Reports the outcome of the whole visit once, on leaving. isUseAlchemy, set by OnReplyTransport,
// tells a completed transfer from a cancelled one.
void InGameInventoryViewModel::OnExitAlchemyMenu() {
  isInAlchemyMenu = false;
  if (isUseAlchemy) {
    // The sent records are handed over before the list is cleared; the other order would report a
    // success with no items.
    PurchaseResult.Raise(InventoryResult::Success, viewAlchemyItems);
    viewAlchemyItems.clear();
    return;
  }
  PurchaseResult.Raise(InventoryResult::PurchaseCanceled, {});
  // On a cancelled visit the marks are taken off the whole bag and the cells are emptied, so that
  // no item still looks chosen when the bag is shown again.
  for (const ItemPtr& item : inventoryItemList) {
    item->SetMarkAlchemy(false);
    item->SetIsSelected(false);
  }
  for (const CellPtr& slot : emptyAlchemyItemCellList) {
    slot->SetInventoryItem(nullptr);
    slot->SetSignForAlchemy(false);
  }
  alchemyGoldCost = 0;
  alchemyItemList.clear();
  ClearBagNewFlags();
  SetProperty(currentTable, SelectedTable::All, "CurrentTable");
  RefreshAlchemyCollectionView();
}

void InGameInventoryViewModel::ExitAlchemyCommand() { shell::ScreenManagerEx::Instance()->PopState(); }

// The factor applied to every teleport cost; 1 means full price. The hero's attribute is read only
// if a held attribute power-up names it, so without such a power-up its value has no effect on the
// price.
float InGameInventoryViewModel::AlchemyDiscount() const {
  const bool granted = std::ranges::any_of(attributePowerUpItems, [](const auto& item) {
    return item->NestData() && item->NestData()->AttributeName == kDiscountAttribute;
  });
  const auto hero = player::PlayerController::Existing();
  if (!granted || !hero || !hero->AttributeContainer()) return 1;
  return hero->AttributeContainer()->GetAttributeValue(kDiscountAttribute);
}

// An item that is neither a skill nor a fragment costs 0. With a factor of 0.5, an item priced 15
// gives 7.5 and is charged 7; two of them cost 14, not the 15 that rounding the total would give.
int InGameInventoryViewModel::CostOf(const data::IInventoryItem& item) const {
  int cost = 0;
  if (const auto* skill = dynamic_cast<const data::SkillItemModel*>(&item)) cost = skill->TeleportCost();
  if (const auto* fragment = dynamic_cast<const data::FragmentItemModel*>(&item)) cost = fragment->TeleportCost();
  // Cut toward zero, item by item, as the rules charge it.
  return static_cast<int>(AlchemyDiscount() * static_cast<float>(cost));
}

std::string InGameInventoryViewModel::AlchemyGoldCostDes() const {
  return data::Colored(IsGoldEnough() ? GreenColor : ColorNotEnough, alchemyGoldCost);
}

bool InGameInventoryViewModel::IsGoldEnough() const { return Gold() >= alchemyGoldCost; }

// Asks for at least one listed item that still carries its mark, so an empty selection gives
// false.
bool InGameInventoryViewModel::CanAlchemy() const {
  return std::ranges::any_of(alchemyItemList, [](const ItemPtr& item) { return item->MarkAlchemy(); });
}

std::string InGameInventoryViewModel::AlchemyItemListEmptyHint() const {
  return data::Localize(TranslationID::GameFailedMessageBoxAlchemyItemListEmptyHint);
}

// Offers the choice for a skill or fragment and ignores other types. The item is kept in
// selectedItem, because the answer brings only a button result and OnAlchemyChoice has to find the
// item there.
void InGameInventoryViewModel::SelectForAlchemy(const ItemPtr& item) {
  if (item->ItemType() != ItemType::Skill && item->ItemType() != ItemType::Fragment) return;
  selectedItem = item;
  const bool room = static_cast<int>(alchemyItemList.size()) < alchemyContainer;
  // The title follows what Yes will do. With five places and five items chosen, a marked item
  // offers Unselect, while an unmarked one offers View, and OnAlchemyChoice then changes nothing.
  // With four chosen, the unmarked one offers Select.
  const char* title = item->MarkAlchemy() ? "Transfer.Unselect" : (room ? "Transfer.Select" : "Transfer.View");
  MessageBoxManager::Instance()->Open(kAlchemyBox,
                                      {.titleText = data::Localize(title),
                                       .messageText = fmt::format("{0}:{1}", item->ItemName(), item->InventoryDesc()),
                                       .resultCallback = {this, &InGameInventoryViewModel::OnAlchemyChoice}});
}

void InGameInventoryViewModel::OnAlchemyChoice(MessageBoxResult result) {
  // The box has closed itself before it answers.
  if (result != MessageBoxResult::Yes || !selectedItem) return;
  const ItemPtr item = selectedItem;
  // The same formula serves for adding and for taking back, so removing an item restores the
  // earlier sum as long as the discount has not changed in between.
  const int cost = alchemyIsFree ? 0 : CostOf(*item);
  if (item->MarkAlchemy()) {
    item->SetMarkAlchemy(false);
    item->SetIsSelected(false);
    std::erase(alchemyItemList, item);
    alchemyGoldCost -= cost;
    for (const CellPtr& slot : emptyAlchemyItemCellList) {
      if (slot->Item() == item) slot->SetInventoryItem(nullptr);
    }
  } else {
    // The limit is checked again here, since the box also opens for viewing when all places are
    // taken.
    if (static_cast<int>(alchemyItemList.size()) >= alchemyContainer) return;
    item->SetMarkAlchemy(true);
    item->SetIsSelected(true);
    alchemyItemList.push_back(item);
    alchemyGoldCost += cost;
    const auto free =
        std::ranges::find_if(emptyAlchemyItemCellList, [](const CellPtr& slot) { return !slot->MarkAlchemy(); });
    if (free != emptyAlchemyItemCellList.end()) (*free)->SetInventoryItem(item);
    if (shell::GameTutorialManager::Instance())
      shell::Tutorial::AchiveStep(GuideStepType::Dungeon_Button_ConfirmTelepot);
  }
  MoveAlchemySign();
  NotifyAllPropertiesChanged();
  RefreshAlchemyCollectionView();
}

// Keeps the sign on the first cell without an item. If cells 0, 1 and 2 are filled and 1 is
// emptied, the sign moves to 1. When all are filled no cell is signed and the pointer stays null.
void InGameInventoryViewModel::MoveAlchemySign() {
  if (signAlchemyItemCell) signAlchemyItemCell->SetSignForAlchemy(false);
  signAlchemyItemCell = nullptr;
  for (const CellPtr& slot : emptyAlchemyItemCellList) {
    if (slot->HasItem()) continue;
    signAlchemyItemCell = slot;
    slot->SetSignForAlchemy(true);
    break;
  }
}

void InGameInventoryViewModel::AlchemyCommand() {
  // Too little gold ends in a notice whose answer does nothing, and the selection is kept. Gold
  // equal to the cost is enough, as in IsGoldEnough.
  if (Gold() < alchemyGoldCost) {
    MessageBoxManager::Instance()->Open(
        "GeneralMessageBox", {.titleText = data::Localize("Transfer.Station"),
                              .messageText = data::Localize(TranslationID::AlchemyCurrencyNotEnoughMessageBoxTag),
                              .resultCallback = {this, [](MessageBoxResult) {}}});
    return;
  }
  MessageBoxManager::Instance()->Open(kAlchemyBox, {.titleText = data::Localize("Transfer.Confirm"),
                                                    .messageText = data::Localize(TranslationID::AlchemyMessageBoxTag),
                                                    .resultCallback = {this, &InGameInventoryViewModel::OnSendAnswer}});
}

void InGameInventoryViewModel::OnSendAnswer(MessageBoxResult result) {
  if (result != MessageBoxResult::Yes) return;
  auto body = std::make_shared<data::ItemListMessage>();
  for (const ItemPtr& item : alchemyItemList) {
    body->itemList.push_back({.itemID = item->ItemID(),
                              .itemType = item->ItemType(),
                              .instanceID = item->InstanceID(),
                              .number = item->Number()});
  }
  // In the tutorial room the transfer is settled locally: the condition and the step are achieved,
  // and the success path runs directly without a request.
  if (InTutorialRoom()) {
    if (const auto doors = shell::TutorialRoomDoorConditionManager::Existing()) {
      doors->AchiveCondition(shell::ConditionConfig::TelepoterItem);
    }
    shell::Tutorial::AchiveStep(GuideStepType::Dungeon_Button_ExitTelepot);
    return OnReplyTransport(InventoryResult::Success);
  }
  // The box stays open until OnReplyTransport closes it. alchemyItemList must stay filled until
  // then, because the reply carries only a result and the sent items are read from the list.
  if (const auto hold = Hold()) hold->OpenNetworkMessageBox();
  client::Server().TransportItemInGame(body, alchemyIsFree);
}

void InGameInventoryViewModel::OnReplyTransport(InventoryResult result) {
  if (const auto hold = Hold()) hold->CloseNetworkMessageBox();
  // A refusal leaves the list, the cells and the cost as they were, so the player can try again or
  // leave. Results without a line below are raised but show no toast.
  if (result != InventoryResult::Success) {
    PurchaseResult.Raise(result, {});
    if (result == InventoryResult::InvalidInstanceID) shell::ShowToast(TranslationID::InvalidInstanceID);
    if (result == InventoryResult::InvalidItemType) shell::ShowToast(TranslationID::InvalidItemType);
    if (result == InventoryResult::InvalidItemID) shell::ShowToast(TranslationID::InvalidItemID);
    if (result == InventoryResult::NotEnoughGold) shell::ShowToast(TranslationID::NotEnoughGold);
    return;
  }
  // Must come before the cost is reset further down. Free transfers, with cost 0, are not
  // reported.
  if (alchemyGoldCost != 0) platform::SendAnalytics(platform::Analytic::TransportItemData{.Cost = alchemyGoldCost});
  isUseAlchemy = true;
  viewAlchemyItems.clear();
  for (const ItemPtr& item : alchemyItemList) {
    // The collection is merged by item id: an entry of 2 that receives 3 more becomes 5.
    // viewAlchemyItems is not merged, and keeps one record per instance for OnExitAlchemyMenu.
    const auto sent =
        std::ranges::find_if(allalchemyItemList, [&](const auto& entry) { return entry->ItemID() == item->ItemID(); });
    if (sent != allalchemyItemList.end()) {
      (*sent)->SetNumber((*sent)->Number() + item->Number());
    } else {
      auto entry = std::make_shared<data::AlchemyItemModel>(item);
      entry->SetNumber(item->Number());
      allalchemyItemList.Add(std::move(entry));
    }
    viewAlchemyItems.push_back({.itemID = item->ItemID(),
                                .itemType = item->ItemType(),
                                .instanceID = item->InstanceID(),
                                .number = item->Number()});
  }
  alchemyItemListShadow = alchemyItemList;
  for (const CellPtr& slot : emptyAlchemyItemCellList) {
    if (!slot->HasItem()) continue;
    // The trigger is set while the cell is known to hold an item; afterwards the cell is emptied
    // and can no longer be told from an unused one.
    slot->AlchemyTrigger().SetTrigger();
    slot->SetInventoryItem(nullptr);
  }
  // Runs after the cells are emptied, so the sign returns to the first one.
  MoveAlchemySign();
  alchemyGoldCost = 0;
  alchemyItemList.clear();
  RefreshAlchemyCollectionView();
  NotifyAllPropertiesChanged();
}

void InGameInventoryViewModel::SetCollectionItemsIndex(int value) {
  if (!SetProperty(collectionItemsIndex, value, "CollectionItemsIndex")) return;
  NotifyPropertyChanged("IsCanScrollLeft");
  NotifyPropertyChanged("IsCanScrollRight");
}

bool InGameInventoryViewModel::IsCanScrollLeft() const {
  return allalchemyItemList.Count() >= 5 && collectionItemsIndex > 0;
}

bool InGameInventoryViewModel::IsCanScrollRight() const {
  // The index moves over a window of four. With 7 entries it may go right from 0, 1 and 2, and
  // stops at 3; with 4 or fewer neither direction is open.
  return allalchemyItemList.Count() > 4 && collectionItemsIndex < allalchemyItemList.Count() - 4;
}

}  // namespace screens
