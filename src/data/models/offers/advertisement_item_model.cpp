/*
 * Builds a video offer from its row and keeps it in step with a state record. The constructors by
 * id and by category look up the row and hand it to the private one, which creates a default state
 * and wraps the first reward. SetItemState swaps in another state, whose changes then reach bound
 * views through OnStateChanged.
 */
#include "data/models/offers/advertisement_item_model.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"

namespace data {

REGISTER_TYPE(AdvertisementItemModel, BindableObject);

void AdvertisementItemModel::Describe(Type<AdvertisementItemModel>& type) {
  using T = AdvertisementItemModel;
  type.Getters<&T::NestData, &T::NestState, &T::Category, &T::ItemState, &T::AdAvailable, &T::AdStateAvailable,
               &T::CanViewAd, &T::IsCountDown, &T::ViewedMaxCount, &T::ViewAdCount, &T::RewardItemModel, &T::RewardIcon,
               &T::RewardAmount, &T::CountDownFormat, &T::CountDownTotalSeconds, &T::ClaimCommand>();
}

AdvertisementItemModel::AdvertisementItemModel(std::string_view itemID)
    : AdvertisementItemModel(GameDataSet::Instance().GetAdvertisementItemData(itemID)) {}

AdvertisementItemModel::AdvertisementItemModel(AdCategory category)
    : AdvertisementItemModel(GameDataSet::Instance().GetAdvertisementItemData(category)) {}

AdvertisementItemModel::AdvertisementItemModel(std::shared_ptr<const AdvertisementItem> row)
    : nestData(std::move(row)), nestState(std::make_shared<AdvertisementItemState>()) {
  // A missing row reads as a blank one, so reward stays null and construction still succeeds.
  const std::vector<Reward>& rewards = OrBlank(nestData).RewardItems;
  if (!rewards.empty()) reward = std::make_shared<data::RewardItemModel>(rewards.front());
}

void AdvertisementItemModel::SetItemState(std::shared_ptr<AdvertisementItemState> state) {
  FollowRecord(this, nestState, std::move(state), &AdvertisementItemModel::OnStateChanged);
  NotifyAllPropertiesChanged();
}

// Without a row the answer is no, and the bag is not asked.
bool AdvertisementItemModel::AdAvailable() const { return nestData && BagManager::Instance().isVideoReady(Category()); }

void AdvertisementItemModel::SetCountDownFormat(std::string value) {
  if (SetProperty(countDownFormat, std::move(value))) NotifyPropertyChanged("FormatDescription");
}

void AdvertisementItemModel::OnStateChanged(Object&, PropertyName name) {
  NotifyPropertyChanged(name);
  // Other changes are passed on under their own name and end here, since the flags announced below
  // hang on ItemState.
  if (name != "ItemState") return;
  for (const char* derived : {"AdStateAvailable", "IsCountDown", "ViewedMaxCount", "CanClaim"})
    NotifyPropertyChanged(derived);
}

}  // namespace data
