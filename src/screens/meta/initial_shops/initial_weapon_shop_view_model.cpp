/*
 * Runs a stall that pages through offers and shows what the server's draw gave in a fixed set of
 * cells. OnStart builds offers and cells, then asks for the server time. ComputeFreeTime works out
 * the wait for a free draw, and OnPhysicsStep counts it down between such readings. CopyWeapon
 * opens the network hold box and sends the request; OnReplyBuyInitialWeaponItem closes the box and
 * fills the cells. OnPlayerRecordChanged empties a cell once its gear is worn.
 */
#include "screens/meta/initial_shops/initial_weapon_shop_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/bodies/game_bodies.h"
#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/gear/equipment_item_model.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "foundation/time/time_utility.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "screens/meta/rewards/countdown_text.h"
#include "screens/run/character/change_weapon_controller.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

using server::InventoryResult;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

TimeSpan FreeWeaponInterval() { return *TimeSpan::Parse(data::Config::FreeWeaponTime); }

/// The six places where the hero wears gear; gear put on leaves the draw's cells.
constexpr const char* kEquippedSlots[] = {"MainWeaponID",    "SecondWeaponID",  "FirearmWeaponID",
                                          "HeadEquipmentID", "BackEquipmentID", "StampEquipmentID"};

}  // namespace

REGISTER_TYPE(InitialWeaponShopItemModel, BindableObject);
REGISTER_TYPE(InitialWeaponShopViewModel::WeaponCellItem, data::WeaponItemModelWrapper);
REGISTER_TYPE(InitialWeaponShopViewModel, BindableBehaviour);

void InitialWeaponShopItemModel::Describe(Type<InitialWeaponShopItemModel>& type) {
  using T = InitialWeaponShopItemModel;
  type.Getters<&T::NestData, &T::Price, &T::Description, &T::SelectCommand>();
}

void InitialWeaponShopViewModel::WeaponCellItem::Describe(Type<WeaponCellItem>& type) {
  type.Getters<&WeaponCellItem::CopyResult>();
}

void InitialWeaponShopViewModel::Describe(Type<InitialWeaponShopViewModel>& type) {
  using T = InitialWeaponShopViewModel;
  DeclareSource(type);
  DeclareCommand<&T::MoveNext, &T::CanMoveNext>(type, "MoveNext");
  DeclareCommand<&T::MovePrev, &T::CanMovePrev>(type, "MovePrev");
  DeclareCommand<&T::CopyWeapon, &T::CanCopyWeapon>(type, "CopyWeapon");
  DeclareCommand<&T::Exit>(type, "ExitCommand");
  type.Getters<&T::IsFree, &T::IsFreeItem, &T::CountDown, &T::CurrencyEnough, &T::CopyPrice, &T::CopyPriceIcon,
               &T::Description, &T::PageDesc, &T::WeaponCellItems, &T::CopyWeaponTrigger>();
}

void InitialWeaponShopViewModel::OnStart() {
  using T = InitialWeaponShopViewModel;
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    menus->RegisterStateEvent(Panels::InitialWeaponMenu, {this, &T::OnEnterMenu}, {this, &T::OnExitMenu});
  }
  for (const auto& [itemID, row] : data::GameDataSet::Instance().initialWeaponConfigDictionary) {
    itemList.push_back(std::make_shared<InitialWeaponShopItemModel>(row));
  }
  // The cells are made once, and FillCells indexes them up to CellCount without checking the
  // list's size.
  for (int cell = 0; cell < CellCount; ++cell) weaponCellItems.Add(std::make_shared<WeaponCellItem>());
  auto& facade = client::ClientService::Instance();
  facade.ReplyGetServerTimeEvent.Add(this, &T::OnReplyGetServerTime);
  facade.ReplyBuyInitialWeaponItemEvent.Add(this, &T::OnReplyBuyInitialWeaponItem);
  data::PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.Add(this, &T::OnPlayerRecordChanged);
  // Gives a usable wait at once; the server's answer then computes it again. The reply handler is
  // added before the request so that the answer finds it.
  ComputeFreeTime(TimeUtility::Now());
  client::Server().GetServerTime();
}

void InitialWeaponShopViewModel::OnDestroy() {
  auto& facade = client::ClientService::Instance();
  facade.ReplyGetServerTimeEvent.RemoveAll(this);
  facade.ReplyBuyInitialWeaponItemEvent.RemoveAll(this);
  data::PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.RemoveAll(this);
}

// With the last free draw at 12:00, an interval of ten minutes and now at 12:04, six minutes are
// left and isFree is false. At 12:10 nothing is left, which already counts as free.
void InitialWeaponShopViewModel::ComputeFreeTime(DateTime now) {
  freeTimeLeft = data::PlayerCharacter::Instance().PlayerMsg()->LastFreeWeapon() + FreeWeaponInterval() - now;
  SetIsFree(freeTimeLeft <= TimeSpan{});
}

// The wait runs down whether or not the panel is open; only the text needs an open panel. Unscaled
// time keeps the countdown independent of the game's time scale.
void InitialWeaponShopViewModel::OnPhysicsStep() {
  if (isFree) return;
  timer.Update(Time::UnscaledDelta());
  if (!timer.IsEnd()) return;
  timer.Reset();
  freeTimeLeft = freeTimeLeft - TimeSpan::FromSeconds(1);
  // Clamped at zero so that the text never shows a negative time. The step still goes on to write
  // that last text, because the next one returns at the top.
  if (freeTimeLeft <= TimeSpan{}) {
    freeTimeLeft = {};
    SetIsFree(true);
  }
  if (inPanel) SetProperty(countDown, CountdownText(freeTimeLeft), "CountDown");
}

void InitialWeaponShopViewModel::OnReplyGetServerTime(DateTime time) { ComputeFreeTime(time); }

void InitialWeaponShopViewModel::OnApplicationPause(bool paused) {
  if (paused) return;
  ComputeFreeTime(TimeUtility::Now());
  client::Server().GetServerTime();
}

// The index must lie within the list, so MoveNext and MovePrev clamp it. With no offers MoveNext
// passes -1, which the empty check stops before the list is read.
void InitialWeaponShopViewModel::ShowOffer(int index) {
  if (itemList.empty()) return;
  currentIndex = index;
  currentItem = itemList[index];
  NotifyAllPropertiesChanged();
}

void InitialWeaponShopViewModel::OnEnterMenu() {
  inPanel = true;
  if (!currentItem) ShowOffer(currentIndex);
}

std::string InitialWeaponShopViewModel::CopyPrice() const {
  if (!currentItem) return {};
  if (currentItem->Price() == 0) return data::Localize("InitialWeapon.Free");
  return std::to_string(currentItem->Price());
}

std::string InitialWeaponShopViewModel::CopyPriceIcon() const {
  if (!currentItem || currentItem->Price() == 0) return {};
  return data::PlayerCharacter::ConvertCurrenyTypeToIconName(currentItem->NestData()->Currency);
}

// The index counts from 0 and the page from 1, so index 0 of three offers reads "1/3".
std::string InitialWeaponShopViewModel::PageDesc() const {
  return Format("{0}/{1}", currentIndex + 1, static_cast<int>(itemList.size()));
}

// Gold and soul are compared here, so a shortfall opens the quick shop and sends no request. An
// offer in another currency goes to the server without this check.
void InitialWeaponShopViewModel::CopyWeapon() {
  if (!currentItem) return;
  const auto& row = *currentItem->NestData();
  const auto& player = data::PlayerCharacter::Instance();
  if (row.Currency == data::CurrencyType::Gold && row.Price > player.Gold())
    return MainMenuViewModel::OpenQuickShop(row.Currency);
  if (row.Currency == data::CurrencyType::Soul && row.Price > player.Soul())
    return MainMenuViewModel::OpenQuickShop(row.Currency);
  client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  // A priced offer sends false even while isFree is true, so paying does not claim the free draw.
  client::Server().BuyInitialWeaponItem(row.ItemID, row.Price == 0 && isFree);
}

void InitialWeaponShopViewModel::Exit() { shell::ScreenManagerEx::Instance()->PopState(); }

void InitialWeaponShopViewModel::OnReplyBuyInitialWeaponItem(InventoryResult result, const std::string&,
                                                             const std::shared_ptr<data::ItemListMessage>& items) {
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  switch (result) {
    case InventoryResult::Success:
      if (currentItem && currentItem->Price() == 0) {
        // The wait restarts at the full interval without asking for the time again. Clearing
        // isFree is what lets OnPhysicsStep count once more.
        SetIsFree(false);
        freeTimeLeft = FreeWeaponInterval();
      }
      copyWeaponTrigger.SetTrigger();
      NotifyPropertyChanged("CopyPrice");
      if (items) FillCells(*items);
      return;
    case InventoryResult::InvalidItemID:
      return shell::ShowToast(data::TranslationID::InvalidItemID);
    case InventoryResult::NotEnoughGold:
      return MainMenuViewModel::OpenQuickShop(data::CurrencyType::Gold);
    case InventoryResult::InvalidTimestamp:
      return shell::ShowToast(data::TranslationID::InvalidTimestamp);
    default:
      return;
  }
}

// Rewrites every cell, so nothing of the last draw stays. If the list holds the IDs 17 and -1,
// cell 0 shows item 17 when ModelOf finds it, and the other cells are emptied with CopyResult
// false.
void InitialWeaponShopViewModel::FillCells(const data::ItemListMessage& items) {
  for (int cell = 0; cell < CellCount; ++cell) {
    WeaponCellItem& shown = *weaponCellItems[cell];
    const auto model = cell < static_cast<int>(items.itemList.size()) && items.itemList[cell].instanceID != -1
                           ? ModelOf(items.itemList[cell].instanceID)
                           : nullptr;
    shown.ReplaceSource(model);
    shown.SetCopyResult(model != nullptr);
  }
}

// Returns null when the bag has no record of the ID or the config no row for it.
std::shared_ptr<data::WeaponItemModel> InitialWeaponShopViewModel::ModelOf(int instanceID) {
  const auto record = data::BagManager::Instance().BoughtWeaponDictionary().GetOr(instanceID);
  const auto row = record ? data::GameDataSet::Instance().GetWeaponItemData(record->ItemID()) : nullptr;
  if (!row) return nullptr;
  std::shared_ptr<data::WeaponItemModel> model = row->ItemType == data::ItemType::Equipment
                                                     ? std::make_shared<data::EquipmentItemModel>(row, record)
                                                     : std::make_shared<data::WeaponItemModel>(row, record);
  // The command keeps the ID by value and looks the controller up on each click, doing nothing
  // when there is none.
  model->SetSelectCommand(MakeCommand(this, [instanceID] {
    if (const auto gear = ChangeWeaponController::Existing()) gear->ShowChangeDetailMenu(instanceID);
  }));
  return model;
}

void InitialWeaponShopViewModel::OnPlayerRecordChanged(Object&, PropertyName name) {
  // A change in one slot compares each cell with all six, so the piece is found whichever slot
  // took it.
  if (std::ranges::none_of(kEquippedSlots, [&](const char* slot) { return name == slot; })) return;
  const auto& player = *data::PlayerCharacter::Instance().PlayerMsg();
  const int equipped[] = {player.MainWeaponID(),    player.SecondWeaponID(),  player.FirearmWeaponID(),
                          player.HeadEquipmentID(), player.BackEquipmentID(), player.StampEquipmentID()};
  for (const auto& cell : weaponCellItems) {
    if (cell->ValidSource() && std::ranges::count(equipped, cell->SourceModel()->InstanceID()) > 0) {
      cell->ReplaceSource(nullptr);
    }
  }
}

}  // namespace screens
