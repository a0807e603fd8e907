/*
 * Lets callers ask for advertisements by category: a request looks up the category's row in the
 * game data and passes its scene id and type to AdvertisementManager. The banner functions share
 * one BannerState, which keeps apart whether a banner has been asked for, which screens want one,
 * and whether a video is on. The manager calls CloseBannerOnShowVedioAd once it has asked for a
 * video and ResetBannerEndShowVedioAd after the close, and the latter brings the banner back if a
 * screen's flag is still set.
 */
#include "platform/ads/advertisement_helper.h"

#include "client/client_service.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/models/offers/advertisement_item_model.h"
#include "platform/ads/advertisement_manager.h"
#include "platform/analytics/events.h"

namespace platform::AdvertisementHelper {
namespace {

using data::AdCategory;

struct BannerState : Service<BannerState> {
  bool bannerOpen = false;
  OpenBannerType openBannerState{};
  bool inVedioAd = false;
};

BannerState& Banner() { return BannerState::Instance(); }
bool IsBannerWanted() { return Banner().openBannerState != OpenBannerType{}; }
auto RowOf(AdCategory type) { return data::GameDataSet::Instance().GetAdvertisementItemData(type); }

}  // namespace

bool CheckVideoADAvailable(AdCategory type) {
  const AdvertisementManager& manager = AdvertisementManager::Instance();
  const auto row = RowOf(type);
  return row && manager.IsRewardVideoAvailable(row->AdSceneID, row->ItemAdsType);
}

bool ShowVideoAD(AdCategory type, AdsCallback callback) {
  AdvertisementManager& manager = AdvertisementManager::Instance();
  const auto row = RowOf(type);
  if (!row) return false;
  // Captures by value, since the result may come long after this call has returned. The analytics
  // event goes out for failures too, while the server hears of Finished alone.
  const auto report = [type, row, callback = std::move(callback)](AdsResult result) {
    SendAnalytics(Analytic::WatchVedioAD{row->ItemID});
    callback(result);
    if (result == AdsResult::Finished) client::Server().SyncViewAdState(type);
  };
  // The manager owns the report, so that the reward is granted even if the screen has closed meanwhile.
  manager.Show(row->AdSceneID, row->ItemAdsType, {&manager, report});
  return true;
}

bool CheckAdStateAvailable(AdCategory type) {
  const data::BagManager* bag = data::BagManager::Existing();
  const auto* model = bag ? bag->AdvertisementDic().Find(type) : nullptr;
  if (!model) return false;
  const auto& row = (*model)->NestData();
  // An offer without a row, or of a type other than rewarded video, counts as available whatever
  // its countdown says.
  return !(row && row->ItemAdsType == AdsType::RewardedVideo && (*model)->IsCountDown());
}

void OpenBanner() {
  // Repeated calls stop here, as the flag is already true. It records that a banner was asked for,
  // not that one appeared.
  if (std::exchange(Banner().bannerOpen, true)) return;
  if (const auto row = RowOf(AdCategory::Banner)) {
    AdvertisementManager::Instance().ShowImmediately(row->AdSceneID, row->ItemAdsType);
    SendAnalytics("Banner_ZhanShi");
  }
}

void CloseBanner() {
  if (!std::exchange(Banner().bannerOpen, false)) return;
  if (const auto row = RowOf(AdCategory::Banner)) AdvertisementManager::Instance().CloseImmediately(row->AdSceneID);
}

void OpenBannerWithState(OpenBannerType type) {
  Banner().openBannerState |= type;
  // During a video the flag is only stored, and the banner opens when the video ends.
  if (!Banner().inVedioAd) OpenBanner();
}

void CloseBannerWithState(OpenBannerType type) {
  Banner().openBannerState &= ~type;
  // With both screens' flags set the value is 3. Clearing PowerUpMenu leaves 1 and the banner
  // stays; clearing GarageMenu too gives 0 and closes it.
  if (!IsBannerWanted()) CloseBanner();
}

void ClearBannerState() {
  Banner().openBannerState = {};
  CloseBanner();
}

void CloseBannerOnShowVedioAd() {
  Banner().inVedioAd = true;
  CloseBanner();
}

void ResetBannerEndShowVedioAd() {
  Banner().inVedioAd = false;
  if (IsBannerWanted()) OpenBanner();
}

}  // namespace platform::AdvertisementHelper
