/*
 * Shows a shop entry that pays out currency for watching a video. The constructor copies amount,
 * icon and fly target from the offer's first reward once, while the claim state and countdown are
 * read live from the attached AdvertisementItemModel. SetAdsMessage attaches that model and passes
 * each of its changes on as a change of all properties here. Until one is attached, the entry
 * counts as claimable and has no countdown.
 */
#include "data/models/offers/shop_ads_item_model.h"

#include "data/config/game_data_set.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "foundation/time/time_utility.h"

namespace data {

REGISTER_TYPE(ShopAdsItemModel, ShopItemModel);

void ShopAdsItemModel::Describe(Type<ShopAdsItemModel>& type) {
  using T = ShopAdsItemModel;
  type.Getters<&T::AdsItem, &T::AdsModel, &T::AdsItemID, &T::AdsCategory, &T::DailyAdsClaimCount, &T::ClaimCount,
               &T::DailyAdsClaimRemainCount, &T::InCountDown, &T::ClaimAllReward, &T::CountDownDesc>();
}

ShopAdsItemModel::ShopAdsItemModel(std::shared_ptr<const ShopItemData> row,
                                   std::shared_ptr<const AdvertisementItem> offer)
    : ShopItemModel(std::move(row)), adsItem(std::move(offer)) {
  LoadReward();
}

void ShopAdsItemModel::LoadReward() {
  // Each early return leaves the defaults in place: an amount of 0, an empty icon and a
  // value-initialised fly target.
  if (!adsItem || adsItem->RewardItems.empty()) return;
  // Only the first reward is shown; further ones in the offer have no effect on this entry.
  const Reward& first = adsItem->RewardItems.front();
  if (first.ItemType != ItemType::Currency) return;
  const auto pack = GameDataSet::Instance().currencyItemDataDictionary.GetOr(first.ItemID);
  if (!pack) return;
  // A reward of 2 on a row whose Amount is 50 sells as 100.
  sellAmount = first.Amount * pack->Amount;
  iconName = pack->IconName;
  if (pack->CurrencyType == CurrencyType::Gold) rewardType = FlyTargetType::Gold;
  if (pack->CurrencyType == CurrencyType::Soul) rewardType = FlyTargetType::Soul;
}

bool ShopAdsItemModel::AdValid() const {
  // The null test has to come before ItemState, and it makes an entry without live state valid.
  return IsFree() || !adsModel || adsModel->ItemState() == AdsItemSate::CountDownComplete;
}

std::string ShopAdsItemModel::Description() const {
  if (!adsItem) return {};
  // A table may have put the text in already, in place of its key.
  std::string text = Localize(adsItem->Description);
  return text.empty() ? adsItem->Description : text;
}

double ShopAdsItemModel::SecondsLeft() const {
  if (!adsModel || !adsModel->NestState()) return 0;
  // Not clamped: 10 seconds after the end time this returns -10, so callers should compare with <=
  // 0 rather than == 0.
  return (adsModel->NestState()->EndCountDownTime() - TimeUtility::Now()).TotalSeconds();
}

std::string ShopAdsItemModel::CountDownDesc() const {
  // Either state implies a non-null adsModel, which is why the lines below use it without a test
  // of their own.
  if (!InCountDown() && !ClaimAllReward()) return {};
  if (!adsModel->NestState()) return {};
  const TimeSpan left = adsModel->NestState()->EndCountDownTime() - TimeUtility::Now();
  // A remaining 1 hour, 5 minutes and 9 seconds reads 01:05:09.
  return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

void ShopAdsItemModel::SetAdsMessage(std::shared_ptr<AdvertisementItemModel> model) {
  // The old offer must be unsubscribed before the pointer is replaced; otherwise its changes would
  // go on refreshing this entry.
  if (adsModel) adsModel->PropertyChanged.RemoveAll(this);
  adsModel = std::move(model);
  if (adsModel) adsModel->PropertyChanged.Add(this, &ShopAdsItemModel::OnAdsModelChanged);
}

}  // namespace data
