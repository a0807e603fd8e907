/*
 * Sells power-ups from a list of rows, with one row selected and a number to buy, and sends
 * purchases and unlocks to the server. A request opens the network box and its reply closes it;
 * held amounts change through the bag's collection event, not through the reply. purchaseState is
 * worked out from the selected row and the total held, and ConfirmBuy acts on it, so a change to
 * either must be followed by UpdatePurchaseState. Handlers added on start are removed on
 * destruction, since the bag and the client service are shared with other code.
 */
#include "screens/meta/initial_shops/initial_shop_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/bodies/game_bodies.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "foundation/logging/logger.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

using data::BusinessmanPowerUpItemModel;
using server::InventoryResult;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

const EngineLogger logger(typeid(InitialShopViewModel));

// The first argument names the quad that makes room for the currency icon, and the second is the
// total price. The color around the quad has zero alpha, so the quad itself is transparent.
constexpr char kPriceFormat[] = "<color=\"#00000000\"><quad name={0} size=50 /></color>{1}";
constexpr char kShortPriceFormat[] = "<color=\"#00000000\"><quad name={0} size=50 /></color><color=red>{1}</color>";

}  // namespace

REGISTER_TYPE(InitialShopViewModel, BindableBehaviour);

void InitialShopViewModel::Describe(Type<InitialShopViewModel>& type) {
  using T = InitialShopViewModel;
  DeclareSource(type);
  DeclareCommand<&T::AddNumber, &T::CanAddNumber>(type, "AddNumber");
  DeclareCommand<&T::DecreaseNumber, &T::CanDecreaseNumber>(type, "DecreaseNumber");
  DeclareCommand<&T::ConfirmBuy>(type, "ConfirmBuy");
  DeclareCommand<&T::Exit>(type, "ExitCommand");
  type.Getters<&T::ShopItemList, &T::BuyNumber, &T::PurchaseState, &T::OwnCountDesc, &T::ItemName, &T::Description,
               &T::IconName, &T::UnlockDescription, &T::PriceDesc, &T::UnlockPriceDesc, &T::TotalHeld>();
  type.Setters<&T::SetCollectionView>();
}

// A negative result puts a first. The lock is compared before the stock, so an unlocked row with 0
// left to buy still comes ahead of a locked one with 5 left.
int InitialShopViewModel::SortRows(BusinessmanPowerUpItemModel& a, BusinessmanPowerUpItemModel& b) {
  if (a.IsLocked() != b.IsLocked()) return a.IsLocked() ? 1 : -1;
  if ((a.BuyMaxCount() > 0) != (b.BuyMaxCount() > 0)) return a.BuyMaxCount() > 0 ? -1 : 1;
  return 0;
}

void InitialShopViewModel::OnStart() {
  using T = InitialShopViewModel;
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    menus->RegisterStateEvent(Panels::InitialPowerUpMenu, {this, &T::OnEnterMenu}, nullptr);
  }
  // Runs before the bag's event is hooked up, as OnPowerUpsChanged looks its rows up in the map
  // that this fills.
  LoadData();
  data::BagManager::Instance().PowerUpDictionary().CollectionChanged.Add(this, &T::OnPowerUpsChanged);
  auto& facade = client::ClientService::Instance();
  facade.ReplyUnlockItemEvent.Add(this, &T::OnReplyUnlockItem);
  facade.ReplyBuyInitialShopItemEvent.Add(this, &T::OnReplyBuyInitialShopItem);
}

void InitialShopViewModel::OnDestroy() {
  // The bag may already be gone when the scene is torn down, so it is asked for in the form that
  // can return null.
  if (const auto* bag = data::BagManager::Existing()) bag->PowerUpDictionary().CollectionChanged.RemoveAll(this);
  if (selected) selected->PropertyChanged.RemoveAll(this);
  auto& facade = client::ClientService::Instance();
  facade.ReplyUnlockItemEvent.RemoveAll(this);
  facade.ReplyBuyInitialShopItemEvent.RemoveAll(this);
}

void InitialShopViewModel::LoadData() {
  const auto& tables = data::GameDataSet::Instance();
  const auto& unlocks = data::BagManager::Instance().UnlockMissionDictionary();
  for (const auto& [itemID, shopRow] : tables.powerUpShopDictionary) {
    // A row of another type is logged and left out, and the rest of the table still loads.
    if (shopRow->ItemRef.ItemType() != data::ItemType::PowerUp) {
      logger.Error("Unhandled ItemType {0}", shopRow->ItemRef.ItemType());
      continue;
    }
    const auto powerUp = tables.powerUpDataDictionary.GetOr(shopRow->ItemRef.ItemID());
    // Null when the power-up needs no unlock, when its data row is missing, or when the player has
    // no entry for the mission.
    const auto mission = powerUp && powerUp->NeedUnlock ? unlocks.GetOr(powerUp->UnlockMission) : nullptr;
    auto row = std::make_shared<BusinessmanPowerUpItemModel>(shopRow, mission);
    // The row holds this command, so a shared pointer to the row captured here would form a cycle
    // and keep the row alive. The Ref is tested at the click instead.
    row->SetSelectCommand(MakeCommand(this, [this, handle = Ref<BusinessmanPowerUpItemModel>(row)] {
      if (handle) OnRowClicked(Share(handle.Get()));
    }));
    shopItemList.Add(row);
    // If two shop rows sell the same power-up, the first keeps the map entry; the later one still
    // joins the list.
    if (!rowsByPowerUp.Contains(shopRow->ItemRef.ItemID())) rowsByPowerUp[shopRow->ItemRef.ItemID()] = row;
  }
  for (const auto& [powerUpID, row] : rowsByPowerUp) row->UpdateNumber(HeldOf(powerUpID));
  UpdateBoughtNumber();
}

// The bag is keyed by instance, so one power-up may be spread over several entries: entries of 2
// and 3 give 5.
int InitialShopViewModel::HeldOf(const std::string& powerUpID) const {
  int held = 0;
  for (const auto& [instanceID, powerUp] : data::BagManager::Instance().PowerUpDictionary()) {
    if (powerUp->ItemID() == powerUpID) held += powerUp->Number();
  }
  return held;
}

// Counts the whole bag and not just the power-ups sold here, because kMaxHeld limits them all
// together. The total is stored first, since the purchase state and BuyLimit both read it.
void InitialShopViewModel::UpdateBoughtNumber() {
  int held = 0;
  for (const auto& [instanceID, powerUp] : data::BagManager::Instance().PowerUpDictionary()) held += powerUp->Number();
  SetProperty(totalHeld, held, "TotalHeld");
  UpdatePurchaseState();
  // A number chosen for another row, or before a purchase, must not carry past what may still be bought.
  if (buyNumber > BuyLimit()) SetBuyNumber(BuyLimit());
  collectionView.Refresh();
}

void InitialShopViewModel::UpdatePurchaseState() {
  ShopPurchaseState state = ShopPurchaseState::Normal;
  // The lock is tested first, so a locked row can still be unlocked while the bag is full. With no
  // row selected, the total alone decides between Normal and SoldOut.
  if (selected && selected->IsLocked()) {
    state = ShopPurchaseState::Lock;
  } else if (totalHeld >= kMaxHeld || (selected && selected->BuyMaxCount() <= 0)) {
    state = ShopPurchaseState::SoldOut;
  }
  SetProperty(purchaseState, state, "PurchaseState");
}

int InitialShopViewModel::BuyLimit() const {
  if (!selected) return 0;
  // The smaller of the row's stock and the room left in the bag: 5 in stock with room for 2 gives
  // 2. The outer max keeps the limit at 0 if more than kMaxHeld is already held.
  return std::max(0, std::min(selected->BuyMaxCount(), kMaxHeld - totalHeld));
}

void InitialShopViewModel::SetBuyNumber(int value) {
  // The price text is computed from the number, so it has to be announced along with it.
  if (SetProperty(buyNumber, value, "BuyNumber")) NotifyPropertyChanged("PriceDesc");
}

bool InitialShopViewModel::CanAddNumber() const {
  // Applies the same two limits as BuyLimit, asking whether one more fits: with 3 in stock and
  // enough room, 2 may rise to 3 and then stops.
  return selected && buyNumber < selected->BuyMaxCount() && totalHeld + buyNumber < kMaxHeld;
}

void InitialShopViewModel::OnRowClicked(const Row& row) {
  if (row->MissionState() == data::MissionState::Completed) {
    // The mission is done but the row has not been seen since; looking at it claims the unlock.
    auto message = std::make_shared<data::ItemListMessage>();
    message->itemList.push_back({.itemID = row->PowerUpItemID(), .itemType = data::ItemType::PowerUp});
    client::Server().RemoveItemNewFlag(message, false);
  }
  UpdateSelectModel(row);
}

void InitialShopViewModel::UpdateSelectModel(const Row& row) {
  // Choosing the same row again must not add the change handler a second time.
  if (row == selected) return;
  if (selected) {
    selected->SetIsSelected(false);
    // Otherwise changes to the former row would go on refreshing the texts of the new one.
    selected->PropertyChanged.RemoveAll(this);
  }
  selected = row;
  selected->SetIsSelected(true);
  selected->PropertyChanged.Add(this, &InitialShopViewModel::OnSelectedChanged);
  UpdatePurchaseState();
  // A sold-out row leaves the number at 0, so it is raised to 1 for the new row before the limit
  // is applied. If the new row is sold out too, its limit of 0 brings the number back to 0.
  if (buyNumber == 0) SetBuyNumber(1);
  if (buyNumber > BuyLimit()) SetBuyNumber(BuyLimit());
  NotifyAllPropertiesChanged();
}

void InitialShopViewModel::OnSelectedChanged(Object&, PropertyName name) {
  if (name == "Number") {
    NotifyPropertyChanged("OwnCountDesc");
    NotifyPropertyChanged("PriceDesc");
  }
  if (name == "IsLocked") {
    // An unlock changes what ConfirmBuy does with the row, so the state is worked out before the
    // view is told to read everything again.
    UpdatePurchaseState();
    NotifyAllPropertiesChanged();
  }
}

void InitialShopViewModel::OnPowerUpsChanged(const PowerUpChange& change) {
  // Purchases arrive as added instances; other kinds of change are not followed here.
  if (change.Action != NotifyCollectionChangedAction::Add) return;
  std::vector<std::string> itemIDs;
  for (const auto& [instanceID, powerUp] : change.NewItems) {
    // Several new instances of one power-up need a single recount, because HeldOf sums the whole
    // bag each time.
    if (std::ranges::find(itemIDs, powerUp->ItemID()) == itemIDs.end()) itemIDs.push_back(powerUp->ItemID());
  }
  for (const std::string& powerUpID : itemIDs) {
    if (const auto row = rowsByPowerUp.GetOr(powerUpID)) row->UpdateNumber(HeldOf(powerUpID));
  }
  UpdateBoughtNumber();
}

void InitialShopViewModel::OnEnterMenu() {
  // The first row is chosen when nothing is selected yet; on later openings the earlier selection
  // stays.
  if (!selected && shopItemList.Count() > 0) UpdateSelectModel(*shopItemList.begin());
}

std::string InitialShopViewModel::OwnCountDesc() const {
  return Format(data::Localize("InitialShop.Owned"), selected ? selected->Number() : 0);
}

std::string InitialShopViewModel::PriceDesc() const {
  if (!selected) return {};
  // The whole purchase is tested against the balance: 3 at a price of 150 must cover 450. The
  // result sets the color of the text and does not stop ConfirmBuy; a shortfall comes back as the
  // server's reply.
  const int total = selected->Price() * buyNumber;
  const bool affordable = data::PlayerCharacter::CheckCanAffordCurrency(selected->NestData().Currency, total);
  return Format(affordable ? kPriceFormat : kShortPriceFormat, selected->CurrencyIcon(), total);
}

// Empty for a row that is not locked. ConfirmBuy uses the same text as the question in its unlock
// box.
std::string InitialShopViewModel::UnlockPriceDesc() const {
  if (!selected || !selected->IsLocked()) return {};
  return Format(data::Localize("InitialShop.UnlockPrice"), selected->UnlockCurrencyIcon(), selected->UnlockPrice());
}

void InitialShopViewModel::ConfirmBuy() {
  if (!selected) return;
  switch (purchaseState) {
    case ShopPurchaseState::Lock:
      return shell::MessageBoxManager::Instance()->Open(
          Panels::UnlockConfirmMessageBox, {.messageText = UnlockPriceDesc(),
                                            .iconName = selected->IconName(),
                                            .resultCallback = {this, &InitialShopViewModel::OnUnlockAnswered}});
    case ShopPurchaseState::Normal:
      // Returns before the network box opens, as with no request sent there would be no reply to
      // close it.
      if (buyNumber <= 0) return;
      client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
      return client::Server().BuyInitialShopItem(selected->ItemID(), buyNumber);
    case ShopPurchaseState::SoldOut:
      return;
  }
}

void InitialShopViewModel::OnUnlockAnswered(shell::MessageBoxResult result) {
  // The answer comes some time after the box was opened, so the selection is tested again.
  if (result != shell::MessageBoxResult::Yes || !selected) return;
  client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  // The request names the unlock mission, not the power-up or the shop row.
  client::Server().UnlockItem(selected->PowerUpData().UnlockMission);
}

void InitialShopViewModel::Exit() { shell::ScreenManagerEx::Instance()->PopState(); }

void InitialShopViewModel::OnReplyBuyInitialShopItem(InventoryResult result, const std::string&, int) {
  // Closed first for whatever result came back, so that a refusal cannot leave the box standing
  // over the toast or shop opened below.
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  switch (result) {
    case InventoryResult::Success:
      if (selected) {
        platform::SendAnalytics(platform::Analytic::BuyPowerUpItemCost{.PowerUpItemID = selected->ItemID(),
                                                                       .Cost = selected->Price() * buyNumber});
      }
      // The counts are not touched here; OnPowerUpsChanged updates them when the bought instances
      // reach the bag.
      return;
    case InventoryResult::InvalidItemID:
      return shell::ShowToast(data::TranslationID::InvalidItemID);
    case InventoryResult::InvalidAmount:
      return shell::ShowToast(data::TranslationID::InvalidAmount);
    case InventoryResult::NotEnoughGold:
      // A shortfall leads straight to the quick shop of the currency that is lacking.
      return MainMenuViewModel::OpenQuickShop(data::CurrencyType::Gold);
    case InventoryResult::NotEnoughSoul:
      return MainMenuViewModel::OpenQuickShop(data::CurrencyType::Soul);
    default:
      return;
  }
}

void InitialShopViewModel::OnReplyUnlockItem(InventoryResult result, int) {
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  if (result == InventoryResult::NotEnoughSoul) return MainMenuViewModel::OpenQuickShop(data::CurrencyType::Soul);
  if (result == InventoryResult::NotEnoughGold) return MainMenuViewModel::OpenQuickShop(data::CurrencyType::Gold);
  if (result != InventoryResult::Success || !selected) return;
  shell::MessageBoxManager::Instance()->Open(Panels::UnlockItemMessageBox,
                                             {.messageText = selected->PowerUpData().Description,
                                              .iconName = selected->IconName(),
                                              .iconObjectName = selected->ItemName(),
                                              .resultCallback = {this, [this](shell::MessageBoxResult) {
                                                                   // The refresh waits for the box to be answered, and
                                                                   // any answer will do. The total, the state and the
                                                                   // number are then worked out again before the view
                                                                   // rereads its texts.
                                                                   UpdateBoughtNumber();
                                                                   NotifyAllPropertiesChanged();
                                                                 }}});
}

}  // namespace screens
