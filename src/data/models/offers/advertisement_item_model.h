/*
 * Tells whether a video reward can be claimed, from the offer's row, its state record and the
 * bag's word on whether a video is ready. The state flags each compare ItemState with one value,
 * while AdAvailable asks about the video alone. The two are independent: an offer can be due while
 * no video is ready. The countdown's format and seconds are only stored here for others to use.
 */
#pragma once

#include "data/config/rows/gift_rows.h"
#include "data/models/offers/reward_item_model.h"
#include "data/records/progress_records.h"

namespace data {

/// An offer of a reward for watching a video, and whether it can be taken now.
class AdvertisementItemModel : public BindableObject {
 public:
  static void Describe(Type<AdvertisementItemModel>& type);

  /// The bare model, which reads as an offer that is used up.
  AdvertisementItemModel() = default;
  explicit AdvertisementItemModel(std::string_view itemID);
  explicit AdvertisementItemModel(AdCategory category);

  void SetItemState(std::shared_ptr<AdvertisementItemState> state);
  // Lets outside code announce values that change without a record's notice, such as AdAvailable.
  void RefreshProperty(PropertyName name = PropertyName::All()) { NotifyPropertyChanged(name); }

  const std::shared_ptr<const AdvertisementItem>& NestData() const { return nestData; }
  const std::shared_ptr<AdvertisementItemState>& NestState() const { return nestState; }
  AdCategory Category() const { return OrBlank(nestData).Category; }
  // A missing state counts as finished, so the offer cannot be taken.
  AdsItemSate ItemState() const { return nestState ? nestState->ItemState() : AdsItemSate::Finish; }
  /// A video is ready to be shown.
  bool AdAvailable() const;
  bool AdStateAvailable() const { return ItemState() == AdsItemSate::CountDownComplete; }
  bool CanViewAd() const { return AdStateAvailable(); }
  bool IsCountDown() const { return ItemState() == AdsItemSate::CountDown; }
  // Asks for a row too, because the bare model also reads as Finish without having been viewed at
  // all.
  bool ViewedMaxCount() const { return nestData && ItemState() == AdsItemSate::Finish; }
  int ViewAdCount() const { return nestState ? nestState->ViewCount() : 0; }
  /// The first reward, or null.
  const std::shared_ptr<data::RewardItemModel>& RewardItemModel() const { return reward; }
  // Without a reward the icon is empty and the amount 0, so both can be read unchecked.
  std::string RewardIcon() const { return reward ? reward->IconName() : std::string(); }
  int RewardAmount() const { return reward ? reward->Count() : 0; }

  const std::string& CountDownFormat() const { return countDownFormat; }
  void SetCountDownFormat(std::string value);
  double CountDownTotalSeconds() const { return countDownTotalSeconds; }
  // Stored without a notification, unlike the format, so a view has to read it again by itself.
  void SetCountDownTotalSeconds(double value) { countDownTotalSeconds = value; }
  /// Set by the screen that shows the offer.
  const std::shared_ptr<ICommand>& ClaimCommand() const { return claimCommand; }
  void SetClaimCommand(std::shared_ptr<ICommand> value) { SetProperty(claimCommand, std::move(value)); }

 private:
  explicit AdvertisementItemModel(std::shared_ptr<const AdvertisementItem> row);
  void OnStateChanged(Object& sender, PropertyName name);

  // May be null, hence OrBlank in Category and the checks before its use.
  std::shared_ptr<const AdvertisementItem> nestData;
  std::shared_ptr<AdvertisementItemState> nestState;
  std::shared_ptr<data::RewardItemModel> reward;
  double countDownTotalSeconds = 0;
  std::string countDownFormat;
  std::shared_ptr<ICommand> claimCommand;
};

using AdvertisementItemModelWrapper = ModelWrapper<AdvertisementItemModel>;

}  // namespace data
