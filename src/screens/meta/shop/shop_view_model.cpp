/*
 * Builds the shop's rows from the config tables, hands purchases to BagManager and finishes them
 * when ClientService's reply event arrives. The row in selectedItem links the two halves, because
 * the reply handler does not use the item ID it is given. A video row takes the same path, but
 * only after its video has been watched to the end. OnFrame keeps the video rows current with
 * three timers, two of which run only while the box is open.
 */
#include "screens/meta/shop/shop_view_model.h"

#include <algorithm>
#include <limits>

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "platform/ads/advertisement_helper.h"
#include "screens/meta/hub/main_menu_player.h"
#include "screens/meta/rewards/advertisement_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

using data::AdCategory;
using data::CurrencyType;
using data::ShopAdsItemModel;
using data::ShopItemModel;
using data::TranslationID;
using server::InventoryResult;
using shell::MessageBoxManager;
namespace Ads = platform::AdvertisementHelper;
namespace Panels = shell::ScreenPanelsContainer;

REGISTER_TYPE(ShopViewModel, BindableBehaviour);

void ShopViewModel::Describe(Type<ShopViewModel>& type) {
  using T = ShopViewModel;
  DeclareSource(type);
  DeclareCommands<&T::Back, &T::Close, &T::RemoveAds>(type);
  // The strings given to NotifyPropertyChanged and RefreshProperty are property names such as
  // these, so renaming a getter means changing its strings too.
  type.Getters<&T::ShopItemList, &T::ShopAdsRewardItemList, &T::DailyAdsClaimCountFormat, &T::FocusToShopItemIndex,
               &T::IsOpen>();
  type.Methods<&T::QuicklyOpenShopMenu>();
}

// Notifies even when the value is unchanged, so asking for the same row twice raises the change
// twice.
void ShopViewModel::SetFocusToShopItemIndex(int value) {
  focusToShopItemIndex = value;
  NotifyPropertyChanged("FocusToShopItemIndex");
}

void ShopViewModel::OnStart() {
  using T = ShopViewModel;
  // The rows have to exist before the refresh below, which goes over them to set their
  // availability and to time the next check.
  LoadShopItems();
  RefreshFreeShopItemRedPoint();
  client::ClientService::Instance().ReplyBuyShopItemEvent.Add(this, &T::OnReplyBuyShopItem);
  MessageBoxManager::Instance()->RegisterStateEvent(Panels::SoulProductMenu, {this, &T::OnOpenShop},
                                                    {this, &T::OnCloseShop});
}

void ShopViewModel::OnDestroy() {
  client::ClientService::Instance().ReplyBuyShopItemEvent.RemoveAll(this);
  // Lets go of the BagManager models that AddAdsRow attached to the rows.
  for (const auto& row : shopAdsRewardItemList) row->SetAdsMessage(nullptr);
}

// Takes only normal-shop rows that sell currency or offer a video; a row of another category is
// left out without a message.
void ShopViewModel::LoadShopItems() {
  const auto& tables = data::GameDataSet::Instance();
  for (const auto& [itemID, row] : tables.shopDataDic) {
    if (row->Type != data::ShopType::NormalShop) continue;
    if (row->Category == data::ItemType::Currency) {
      const auto pack = tables.GetCurrencyItemData(row->ItemRef.ItemID());
      shopItemList.Add(std::make_shared<data::ShopCurrencyItemModel>(row, pack));
    } else if (row->Category == data::ItemType::Advertisement) {
      AddAdsRow(row);
    }
  }
  for (const auto& row : shopItemList) {
    // Video rows already have their command from AddAdsRow. Replacing it here would send the
    // purchase without showing the video.
    if (std::dynamic_pointer_cast<ShopAdsItemModel>(row)) continue;
    row->SetBuyCommand(MakeCommand(this, [this, item = Ref<ShopItemModel>(row)] {
      if (item) BuyShopItem(Share(item.Get()));
    }));
  }
}

// Puts the row in both lists: shopItemList holds the whole shop, while shopAdsRewardItemList is
// the one that the refreshes and timers go over.
void ShopViewModel::AddAdsRow(const std::shared_ptr<const data::ShopItemData>& row) {
  const auto offer = data::GameDataSet::Instance().GetAdvertisementItemData(row->ItemRef.ItemID());
  const auto item = std::make_shared<ShopAdsItemModel>(row, offer);
  const AdCategory category = item->AdsCategory();
  item->SetAdsMessage(data::BagManager::Instance().GetAdvertisementItemModel(category));
  const Ref<ShopAdsItemModel> handle = item;
  item->SetBuyCommand(MakeCommand(
      this,
      [this, handle] {
        if (handle) ClaimByVideo(Share(handle.Get()));
      },
      [handle] { return handle && handle->AdValid(); }));
  item->SetAdAvailable(Ads::CheckVideoADAvailable(category));
  // Announced after the availability is set, so that a listener reads the new answer.
  item->RefreshProperty("AdValid");
  shopAdsRewardItemList.Add(item);
  shopItemList.Add(item);
}

// Falls back to EnterShopMenu when there is no AdvertisementViewModel or it declines to pop up. A
// player short of diamonds is thus tried with the FreeGold video, then gets the shop box; if that
// is open already, nothing more happens, since only gold and soul have a toast.
void ShopViewModel::OpenQuicklyAdShop(CurrencyType currency) {
  // Diamonds and every other currency are offered gold.
  const AdCategory category = currency == CurrencyType::Soul ? AdCategory::FreeSoul : AdCategory::FreeGold;
  const auto videos = AdvertisementViewModel::Existing();
  if (videos && videos->PopAdShopView(category, 0)) return;
  EnterShopMenu(currency);
}

void ShopViewModel::EnterShopMenu(CurrencyType currency) {
  const auto& open = MessageBoxManager::Instance()->MsgboxNameStack();
  if (std::ranges::find(open, Panels::SoulProductMenu) == open.end()) return EnterShopMenu();
  if (currency == CurrencyType::Gold) shell::ShowToast(TranslationID::NotEnoughGold);
  if (currency == CurrencyType::Soul) shell::ShowToast(TranslationID::NotEnoughSoul);
}

void ShopViewModel::EnterShopMenu() {
  const auto& open = MessageBoxManager::Instance()->MsgboxNameStack();
  // Keeps a second shop box from being stacked on the first.
  if (std::ranges::find(open, Panels::SoulProductMenu) != open.end()) return;
  MessageBoxManager::Instance()->Open(Panels::SoulProductMenu, Panels::DummyMsgBoxArgs);
}

// The shop is a box over whatever menu shows, not a menu of its own, so it opens as the hub opens it.
void ShopViewModel::QuicklyOpenShopMenu(int) { EnterShopMenu(); }

void ShopViewModel::BuyShopItem(const std::shared_ptr<ShopItemModel>& row) {
  if (!row || !data::BagManager::Existing()) return;
  // Set before the request goes out, so that the reply finds the row whose reward should fly.
  selectedItem = row;
  data::BagManager::Instance().BuyShopItem(row);
}

void ShopViewModel::ClaimByVideo(const std::shared_ptr<ShopAdsItemModel>& row) {
  selectedItem = row;
  const AdCategory category = row->AdsCategory();
  // Asked again at the press, because the row's own flag is refreshed only at intervals and may be
  // out of date.
  if (!Ads::CheckVideoADAvailable(category)) return;
  Ads::ShowVideoAD(category, {this, [handle = Ref<ShopItemModel>(row)](platform::AdsResult result) {
                                // The result arrives after the video, so the row is tested again;
                                // a video that was not finished buys nothing.
                                if (result != platform::AdsResult::Finished || !handle) return;
                                data::BagManager::Instance().BuyShopItem(handle);
                              }});
}

void ShopViewModel::OnReplyBuyShopItem(InventoryResult result, const std::string&, int, const std::string&) {
  // Closed for every result, and before any toast or quick shop is shown.
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  if (result == InventoryResult::Success) {
    // With no row remembered nothing flies, but the video rows are still refreshed.
    if (selectedItem) selectedItem->FlyEvent().Invoke(true);
    selectedItem = nullptr;
    RefreshAdShopItemState();
  }
  if (result == InventoryResult::NotEnoughGold) shell::ShowToast(TranslationID::NotEnoughGold);
  // The shop is the main menu's one, so its quick shop is this one.
  if (result == InventoryResult::NotEnoughSoul) OpenQuicklyAdShop(CurrencyType::Soul);
}

// Asks for availability once per category and shares the answer: three gold rows and one soul row
// make two queries, not four. Rows in countdown or without claims left today are passed over and
// keep the flag they had.
void ShopViewModel::RefreshAdShopItemState() {
  OrderedMap<AdCategory, std::vector<std::shared_ptr<ShopAdsItemModel>>> groups;
  for (const auto& row : shopAdsRewardItemList) {
    if (row->InCountDown() || row->DailyAdsClaimRemainCount() <= 0) continue;
    groups[row->AdsCategory()].push_back(row);
  }
  for (const auto& [category, rows] : groups) {
    const bool available = Ads::CheckVideoADAvailable(category);
    for (const auto& row : rows) row->SetAdAvailable(available);
  }
}

void ShopViewModel::UpdateCurAdShopItemState() {
  for (const auto& row : shopAdsRewardItemList) {
    // The countdown text is announced again only for rows that are waiting or fully claimed.
    if (row->InCountDown() || row->ClaimAllReward()) row->RefreshProperty("CountDownDesc");
  }
}

// Looks for a video that can be claimed now and stops at the first one, leaving later rows as they
// were. If there is none, it arms a recheck for the moment the shortest countdown ends: with 90
// and 30 seconds left, it runs again after 30.
void ShopViewModel::RefreshFreeShopItemRedPoint() {
  UpdateCurAdShopItemState();
  for (const auto& row : shopAdsRewardItemList) {
    row->SetAdAvailable(Ads::CheckVideoADAvailable(row->AdsCategory()));
    if (row->AdValid()) return;
  }
  double shortest = std::numeric_limits<double>::infinity();
  for (const auto& row : shopAdsRewardItemList) {
    if (row->InCountDown()) shortest = std::min(shortest, row->SecondsLeft());
  }
  // Infinity means that no row is in countdown, so there is no moment to wait for.
  if (shortest == std::numeric_limits<double>::infinity() || shortest <= 0) return;
  recheckTimer = Timer(static_cast<float>(shortest), true);
  recheckArmed = true;
}

void ShopViewModel::OnFrame() {
  // Stands before the isOpen test, so the recheck also runs while the shop is closed.
  if (recheckArmed) {
    recheckTimer.Update();
    if (recheckTimer.IsEnd()) {
      // Cleared before the call, which may arm the timer again; clearing it afterwards would
      // cancel that new recheck.
      recheckArmed = false;
      RefreshFreeShopItemRedPoint();
    }
  }
  if (!isOpen) return;
  availabilityTimer.Update();
  if (availabilityTimer.IsEnd()) {
    availabilityTimer.Reset();
    RefreshAdShopItemState();
  }
  countDownTimer.Update();
  if (countDownTimer.IsEnd()) {
    countDownTimer.Reset();
    UpdateCurAdShopItemState();
  }
}

void ShopViewModel::OnOpenShop() {
  // The first tick of the countdown texts then comes a full interval after opening.
  countDownTimer.Reset();
  isOpen = true;
  NotifyPropertyChanged("IsOpen");
  // The avatar stands still behind the shop.
  if (const auto avatar = MainMenuPlayer::Instance()) avatar->SetIsDisableInput(true);
  // Done at once, because the availability timer stands still while the shop is closed and could
  // take up to ten seconds to end.
  RefreshAdShopItemState();
}

void ShopViewModel::OnCloseShop() {
  isOpen = false;
  NotifyPropertyChanged("IsOpen");
  if (const auto avatar = MainMenuPlayer::Instance()) avatar->SetIsDisableInput(false);
}

void ShopViewModel::Back() { MessageBoxManager::Instance()->CloseCurrentMessagebox(true); }

// Pops a menu state, whereas Back closes only the topmost box.
void ShopViewModel::Close() { shell::ScreenManagerEx::Instance()->PopState(); }

}  // namespace screens
