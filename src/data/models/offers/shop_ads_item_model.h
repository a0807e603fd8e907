#pragma once

#include "data/config/rows/gift_rows.h"
#include "data/models/offers/advertisement_item_model.h"
#include "data/models/offers/shop_item_model.h"
#include "data/texts/row_texts.h"

namespace data {

/// A shop entry that hands out currency for a video, and follows the live state of its offer.
class ShopAdsItemModel : public ShopItemModel {
 public:
  static void Describe(Type<ShopAdsItemModel>& type);

  ShopAdsItemModel(std::shared_ptr<const ShopItemData> row, std::shared_ptr<const AdvertisementItem> offer);

  FlyTargetType RewardType() const override { return rewardType; }
  std::string IconName() const override { return iconName; }
  int SellAmount() const override { return sellAmount; }
  /// A claim is possible now.
  bool AdValid() const override;
  std::string PaymentFormat() const override { return LocalizedText("Shop.Free"); }
  std::string Description() const override;

  const std::shared_ptr<const AdvertisementItem>& AdsItem() const { return adsItem; }
  const std::shared_ptr<AdvertisementItemModel>& AdsModel() const { return adsModel; }
  std::string AdsItemID() const { return OrBlank(adsItem).ItemID; }
  AdCategory AdsCategory() const { return OrBlank(adsItem).Category; }
  int DailyAdsClaimCount() const { return OrBlank(adsItem).DailyCount; }
  int ClaimCount() const { return adsModel ? adsModel->ViewAdCount() : 0; }
  int DailyAdsClaimRemainCount() const { return adsItem ? adsItem->DailyCount - ClaimCount() : 0; }
  bool InCountDown() const { return adsModel && adsModel->ItemState() == AdsItemSate::CountDown; }
  bool ClaimAllReward() const { return adsModel && adsModel->ItemState() == AdsItemSate::Finish; }
  /// Hours, minutes and seconds until the offer comes back; empty while it is not waiting.
  std::string CountDownDesc() const;
  /// The seconds until the offer comes back.
  double SecondsLeft() const;

  /// Follows another offer's state; null follows none.
  void SetAdsMessage(std::shared_ptr<AdvertisementItemModel> model);
  void RefreshProperty(PropertyName name = PropertyName::All()) { NotifyPropertyChanged(name); }

 private:
  void LoadReward();
  void OnAdsModelChanged() { NotifyAllPropertiesChanged(); }

  std::shared_ptr<const AdvertisementItem> adsItem;
  std::shared_ptr<AdvertisementItemModel> adsModel;
  FlyTargetType rewardType{};
  std::string iconName;
  int sellAmount = 0;
};

}  // namespace data
