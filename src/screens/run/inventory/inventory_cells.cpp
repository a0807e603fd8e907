// The bag's thirty cells, buying more of them, throwing an item away, and the quick bag of the play screen.
#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/config/rows/hero_rows.h"
#include "data/mirrors/player_character.h"
#include "data/records/inventory_cache_message.h"
#include "data/red_points/red_point_manager.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"

namespace screens {

using data::ItemType;
using data::TranslationID;
using server::InventoryResult;
using shell::MessageBoxManager;
using shell::MessageBoxResult;

namespace {

Ref<client::NetworkHoldManager> Hold() { return client::NetworkHoldManager::Existing(); }

bool IsBlueprint(const data::IInventoryItem& item) {
  const auto* fragment = dynamic_cast<const data::FragmentItemModel*>(&item);
  return fragment && fragment->IsBlueprint();
}

}  // namespace

// With useExternalData set the count comes from the player character, otherwise from this view
// model's own field.
int InGameInventoryViewModel::GetCurrentCellCount() const {
  return useExternalData ? data::PlayerCharacter::Instance().InventoryCellCount() : CurrentCellCount;
}

// Builds every cell up to the maximum, locked ones included. With 20 cells unlocked, indices 0 to
// 19 are open and those from 20 on are locked. Locked cells enter lockedCellList in rising order,
// which lets UnlockCells open them from the front.
void InGameInventoryViewModel::CreateCells() {
  emptyCellList.Clear();
  lockedCellList.clear();
  const int unlocked = data::PlayerCharacter::Instance().InventoryCellCount();
  for (int i = 0; i < data::Config::MaxInventoryCellCount; ++i) {
    auto cell = std::make_shared<InventoryCellModel>();
    cell->SetIsLocked(i >= unlocked);
    // The captured index later looks the cell up in emptyCellList, so that list must keep its
    // creation order.
    cell->SetSelectCommand(MakeCommand(this, [this, i] { OnSelectCell(i); }));
    if (cell->IsLocked()) lockedCellList.push_back(cell);
    emptyCellList.Add(std::move(cell));
  }
}

void InGameInventoryViewModel::UnlockCells() {
  // The cells already open number emptyCellList.Count() minus the locked ones, so this is how many
  // more the player now owns. With 30 cells, 10 of them locked, and a new total of 21, it gives 21
  // + 10 - 30 = 1.
  const int count = data::PlayerCharacter::Instance().InventoryCellCount() + static_cast<int>(lockedCellList.size()) -
                    emptyCellList.Count();
  // The clamp keeps the loop and the erase inside lockedCellList when the total has not grown or
  // exceeds the cells that exist.
  const int unlocking = std::clamp(count, 0, static_cast<int>(lockedCellList.size()));
  for (int i = 0; i < unlocking; ++i) lockedCellList[i]->SetIsLocked(false);
  // The list must hold exactly the cells still locked, as the next count is worked out from its
  // size.
  lockedCellList.erase(lockedCellList.begin(), lockedCellList.begin() + unlocking);
  NotifyPropertyChanged("PayDescription");
}

InGameInventoryViewModel::CellPtr InGameInventoryViewModel::FindEmptyValidCell() const {
  for (const CellPtr& cell : emptyCellList) {
    if (!cell->IsLocked() && !cell->HasItem()) return cell;
  }
  return nullptr;
}

// Without a free unlocked cell it returns before the red point is added, so no marker is raised
// for an item that has no cell.
void InGameInventoryViewModel::AddInventoryItemToCell(const ItemPtr& item) {
  const CellPtr cell = FindEmptyValidCell();
  if (!cell) return;
  const auto* object = dynamic_cast<const Object*>(item.get());
  const auto redPoints = data::RedPointManager::Instance();
  if (item->IsNew() && object && redPoints) redPoints->AddItem(data::BaseNodeType::InGameGainFragmentItem, object);
  cell->SetInventoryItem(item);
}

// Matches by pointer, not by ID, and empties every cell that holds this item; the cells themselves
// stay in the list.
void InGameInventoryViewModel::RemoveInventoryItemFromCell(const ItemPtr& item) {
  for (const CellPtr& cell : emptyCellList) {
    if (cell->Item() == item) cell->SetInventoryItem(nullptr);
  }
}

// Returns true for every cell, so none drops out through this filter: an item outside the current
// table only has its cell flagged as not valid. SortInventoryItem reads that flag, so it has to be
// up to date before cells are compared.
bool InGameInventoryViewModel::FilterInventoryItem(InventoryCellModel& cell) const {
  bool shown = cell.HasItem();
  if (shown && currentTable != SelectedTable::All) {
    const data::IInventoryItem& item = *cell.Item();
    if (currentTable == SelectedTable::Skill) shown = item.ItemType() == ItemType::Skill;
    if (currentTable == SelectedTable::Fragment) shown = item.ItemType() == ItemType::Fragment && !IsBlueprint(item);
    if (currentTable == SelectedTable::BluePrint) shown = item.ItemType() == ItemType::Fragment && IsBlueprint(item);
  }
  cell.SetValidInventoryItem(shown);
  return true;
}

// Shown items come first, then open cells without a shown item, then locked ones. Items rank by
// higher type number, then lower Order, then larger stack: for stacks of 5 and 2 the last step is
// compare(2, 5), which is -1 and puts the 5 first.
int InGameInventoryViewModel::SortInventoryItem(InventoryCellModel& a, InventoryCellModel& b) const {
  const auto compare = [](auto x, auto y) { return x == y ? 0 : (x < y ? -1 : 1); };
  if (a.ValidInventoryItem() != b.ValidInventoryItem()) return a.ValidInventoryItem() ? -1 : 1;
  if (!a.ValidInventoryItem()) return a.IsLocked() == b.IsLocked() ? 0 : (a.IsLocked() ? 1 : -1);
  if (const int type = compare(ToNumber(b.ItemType()), ToNumber(a.ItemType()))) return type;
  if (const int order = compare(a.Order(), b.Order())) return order;
  return compare(b.Number(), a.Number());
}

void InGameInventoryViewModel::RefreshInventoryCollectionView() const { inventoryCollectionView.Refresh(); }
void InGameInventoryViewModel::RefreshAlchemyCollectionView() const { alchemyCollectionView.Refresh(); }

namespace {

/// The row of the next cell to buy; null when the table has none.
std::shared_ptr<const data::InventoryCellData> NextCellRow(int unlocked) {
  // The cap keeps the lookup from passing the last cell: 20 unlocked cells ask for row 21, and a
  // full bag asks for the last row again.
  return data::GameDataSet::Instance().GetInventoryCellData(
      std::min(data::Config::MaxInventoryCellCount, unlocked + 1));
}

}  // namespace

// Having exactly the price is enough. A missing row, or a currency other than Soul and Gold, means
// the cell cannot be bought.
bool InGameInventoryViewModel::CanBuyCell() const {
  const auto row = NextCellRow(GetCurrentCellCount());
  if (!row) return false;
  if (row->CurrencyType == data::CurrencyType::Soul) return Soul() >= row->CurrencyCount;
  if (row->CurrencyType == data::CurrencyType::Gold) return Gold() >= row->CurrencyCount;
  return false;
}

std::string InGameInventoryViewModel::PayDescription() const {
  const auto row = NextCellRow(GetCurrentCellCount());
  if (!row) return {};
  const std::string price = fmt::format("<color=\"#00000000\"><quad name={0} size=70 /></color><color={1}>{2}</color>",
                                        data::PlayerCharacter::ConvertCurrenyTypeToIconName(row->CurrencyType),
                                        CanBuyCell() ? OrangeColor : ColorNotEnough, row->CurrencyCount);
  return engine::Format(data::Localize(TranslationID::BuyCellDesc), price);
}

void InGameInventoryViewModel::OnSelectCell(int index) {
  if (!isInGameBag || !emptyCellList[index]->IsLocked()) return;
  presentation::PlaySound(lockedCellAudioName);
  // The text is fixed when the box opens, while CanBuyCell is handed over as a callback that can
  // be asked again later.
  MessageBoxManager::Instance()->Open(
      kBuyCellBox,
      {.messageText = PayDescription(),
       .iconObjectDesc = CanBuyCell() ? std::string() : data::Localize(TranslationID::BuyCellDescNoEnoughCurrency),
       .resultCallback = {this, &InGameInventoryViewModel::OnBuyCellAnswer},
       .VerifyConfirm = {this, &InGameInventoryViewModel::CanBuyCell}});
}

void InGameInventoryViewModel::OnBuyCellAnswer(MessageBoxResult result) {
  // The box has closed itself before it answers.
  if (result != MessageBoxResult::Yes) return;
  if (const auto hold = Hold()) hold->OpenNetworkMessageBox();
  // The request names no cell, since the pressed one only served to open the box. OnReplyBuyCell
  // closes the waiting box.
  client::Server().BuyInventoryCell();
}

// The waiting box closes before the result is examined, so no outcome leaves it up. The locks are
// not touched here; UnlockCells opens cells from the player's new count.
void InGameInventoryViewModel::OnReplyBuyCell(InventoryResult result) {
  if (const auto hold = Hold()) hold->CloseNetworkMessageBox();
  if (result == InventoryResult::ReachItemMaxCount) return shell::ShowToast(TranslationID::ReachItemMaxCount);
  if (result != InventoryResult::Success) return shell::ShowToast(TranslationID::NotEnoughGold);
  shell::ShowToast(TranslationID::BuyCellSuccess);
  if (isInGameBag) {
    RefreshInventoryCollectionView();
  } else if (isInAlchemyMenu) {
    RefreshAlchemyCollectionView();
  }
  presentation::PlaySound(buyCellAudioName);
  platform::SendAnalytics(platform::Analytic::BuyBagData{.Count = 1});
}

// Destroying.

void InGameInventoryViewModel::OnDestroyCurrentItem() {
  if (!selectedItem) return;
  const std::string text =
      selectedItem->Number() > 1
          ? engine::Format(data::Localize("Inventory.DestroyStack"), OrangeColor, selectedItem->ItemName(),
                           selectedItem->Number())
          : engine::Format(data::Localize("Inventory.DestroyOne"), OrangeColor, selectedItem->ItemName());
  MessageBoxManager::Instance()->Open(
      kDestroyBox, {.messageText = text, .resultCallback = {this, &InGameInventoryViewModel::OnDestroyAnswer}});
}

void InGameInventoryViewModel::OnDestroyAnswer(MessageBoxResult result) {
  // The selection is tested again because it could have been cleared while the box was open.
  if (result != MessageBoxResult::Yes || !selectedItem) return;
  if (const auto hold = Hold()) hold->OpenNetworkMessageBox();
  client::Server().DestroyInventoryItem(selectedItem->InstanceID());
}

void InGameInventoryViewModel::OnReplyDestroy(InventoryResult result, int) {
  if (const auto hold = Hold()) hold->CloseNetworkMessageBox();
  if (result == InventoryResult::InvalidInstanceID) return shell::ShowToast(TranslationID::InvalidInstanceID);
  if (result != InventoryResult::Success) return;
  // The selection is cleared before the notice goes out, so that bound properties are read again
  // without the destroyed item. The select trigger is reset before the destroy trigger is set, so
  // that a pending select does not compete with it.
  ClearSelection();
  NotifyAllPropertiesChanged();
  onSelectItemTrigger.ResetTrigger();
  bagItemOnDestroyTrigger.SetTrigger();
  NotifyDestroyItem.Raise(currentPanel);
}

// The quick bag.

void InGameInventoryViewModel::LoadQuicklyBagData() {
  quicklyCellItems.Clear();
  // Cell i belongs to quicklyBagType[i]; RefreshQuicklyCell and the click command rely on the same
  // index.
  for (int i = 0; i < static_cast<int>(quicklyBagType.size()); ++i) {
    auto cell = std::make_shared<InventoryCellModel>();
    cell->SetSelectCellCommand(MakeCommand(this, [this, i] { OnSelectQuickCell(i); }));
    cell->SetInventoryItem(GetFillInQuicklyCellItem(quicklyBagType[i]));
    quicklyCellItems.Add(std::move(cell));
  }
}

// Refills the existing cells instead of rebuilding them, so their click commands survive.
// quicklyBagType must keep at least as many entries as there are cells.
void InGameInventoryViewModel::RefreshQuicklyCell() {
  for (int i = 0; i < quicklyCellItems.Count(); ++i) {
    quicklyCellItems[i]->SetInventoryItem(GetFillInQuicklyCellItem(quicklyBagType[i]));
  }
}

// The first non-empty stack of the wanted type decides. It goes to the StartProp kind if
// initialPowerUpItems contains it and otherwise to the plain kind, so one stack never fills both:
// a starting Hp stack fills StartProp_Hp and leaves the plain cell empty.
InGameInventoryViewModel::ItemPtr InGameInventoryViewModel::GetFillInQuicklyCellItem(QuicklyBagCellType kind) const {
  const bool energy = kind == QuicklyBagCellType::StartProp_Magic || kind == QuicklyBagCellType::Magic;
  const data::PowerUpType wanted = energy ? data::PowerUpType::Energy : data::PowerUpType::Hp;
  for (const ItemPtr& item : inventoryItemList) {
    const auto powerUp = std::dynamic_pointer_cast<data::PowerUpItemModel>(item);
    if (!powerUp || powerUp->Number() < 1 || !powerUp->NestData() || powerUp->NestData()->Type != wanted) continue;
    const bool boughtBefore = std::ranges::count(initialPowerUpItems, powerUp) > 0;
    const bool startProp = kind == QuicklyBagCellType::StartProp_Hp || kind == QuicklyBagCellType::StartProp_Magic;
    return boughtBefore == startProp ? item : nullptr;
  }
  return nullptr;
}

void InGameInventoryViewModel::OnSelectQuickCell(int index) {
  const ItemPtr item = quicklyCellItems[index]->Item();
  if (!item || !CheckCanUsePowerUpItem(item)) return;
  // Set only after the use check passes, so a refused click leaves the earlier selection in place.
  selectedItem = item;
  SendUse(item);
}

}  // namespace screens
