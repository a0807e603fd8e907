/*
 * Plays a video of a category and runs the caller's callback when the result is Finished.
 * ClaimVideoOffer puts the offer's own conditions in front of the same path.
 */
#include "screens/meta/rewards/video_offer.h"

#include "data/mirrors/bag_manager.h"
#include "platform/ads/advertisement_helper.h"
#include "shell/hints/toast_view_model.h"

namespace screens {

using data::TranslationID;

void WatchVideo(data::AdCategory category, Callback<> onFinished) {
  // The bag outlives every screen, and `onFinished` minds its own owner.
  const auto onResult = [onFinished](platform::AdsResult result) {
    if (result == platform::AdsResult::Finished) onFinished();
  };
  platform::AdvertisementHelper::ShowVideoAD(category, {&data::BagManager::Instance(), onResult});
}

void ClaimVideoOffer(const data::AdvertisementItemModel& offer, Callback<> onFinished) {
  // The first reason that applies is the one shown: an offer still counting down gets AdCountDown
  // even when no video is ready either.
  if (offer.IsCountDown()) return shell::ShowToast(TranslationID::AdCountDown);
  if (offer.ItemState() == data::AdsItemSate::Finish) return shell::ShowToast(TranslationID::AdMaxCount);
  if (!offer.AdAvailable()) return shell::ShowToast(TranslationID::AdNotReady);
  WatchVideo(offer.Category(), std::move(onFinished));
}

}  // namespace screens
