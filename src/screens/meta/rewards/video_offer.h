#pragma once

#include "data/models/offers/advertisement_item_model.h"

namespace screens {

/// Shows a video of that category, and calls back if it is watched to its end.
void WatchVideo(data::AdCategory category, Callback<> onFinished);
/// The same, unless the offer is counting down, used up or without a video; then a toast says so.
void ClaimVideoOffer(const data::AdvertisementItemModel& offer, Callback<> onFinished);

}  // namespace screens
