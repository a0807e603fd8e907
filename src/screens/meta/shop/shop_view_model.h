#pragma once

#include "data/models/offers/shop_ads_item_model.h"
#include "data/models/offers/shop_currency_item_model.h"
#include "foundation/time/timer.h"
#include "server/protocol/results.h"

namespace screens {

/// The main menu's shop box, which sells currency packs and gives currency for videos, and the quick shop that any
/// screen opens when the player falls short of gold or soul.
class ShopViewModel : public BindableBehaviour {
 public:
  static void Describe(Type<ShopViewModel>& type);

  /// Offers the free video of that currency first, and otherwise opens the shop box.
  void OpenQuicklyAdShop(data::CurrencyType currency);
  /// Tells the player to look into the shop when it is open already.
  void EnterShopMenu(data::CurrencyType currency);
  void EnterShopMenu();
  void BuyShopItem(const std::shared_ptr<data::ShopItemModel>& row);
  /// For the view: the shop box, whatever the currency.
  void QuicklyOpenShopMenu(int type);

  const ObservableList<std::shared_ptr<data::ShopItemModel>>& ShopItemList() const { return shopItemList; }
  const ObservableList<std::shared_ptr<data::ShopAdsItemModel>>& ShopAdsRewardItemList() const {
    return shopAdsRewardItemList;
  }
  const std::string& DailyAdsClaimCountFormat() const { return dailyAdsClaimCountFormat; }
  void SetDailyAdsClaimCountFormat(std::string value) { SetProperty(dailyAdsClaimCountFormat, std::move(value)); }
  int FocusToShopItemIndex() const { return focusToShopItemIndex; }
  void SetFocusToShopItemIndex(int value);
  bool IsOpen() const { return isOpen; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void LoadShopItems();
  void AddAdsRow(const std::shared_ptr<const data::ShopItemData>& row);
  void ClaimByVideo(const std::shared_ptr<data::ShopAdsItemModel>& row);
  void OnReplyBuyShopItem(server::InventoryResult result, const std::string& itemID, int instanceID,
                          const std::string& error);
  void RefreshAdShopItemState();
  void UpdateCurAdShopItemState();
  void RefreshFreeShopItemRedPoint();
  void OnOpenShop();
  void OnCloseShop();

  void Back();
  void Close();
  void RemoveAds() {}

  Timer countDownTimer{1, true};
  bool isOpen = false;
  Timer recheckTimer{0, true};
  Timer availabilityTimer{10};
  bool recheckArmed = false;
  ObservableList<std::shared_ptr<data::ShopItemModel>> shopItemList;
  ObservableList<std::shared_ptr<data::ShopAdsItemModel>> shopAdsRewardItemList;
  std::string dailyAdsClaimCountFormat;
  int focusToShopItemIndex = -1;
  /// The row whose purchase is under way.
  std::shared_ptr<data::ShopItemModel> selectedItem;
};

}  // namespace screens
