/*
 * Looks after the bag's video offers while the scene runs, and drives the message box that offers
 * free currency for a video. OnStart copies the offer models into a list, over which OnFrame
 * refreshes the countdowns each second and the video availability each minute. PopAdShopView
 * checks that an offer covers the shortage, fills the bound properties and opens the box, whose
 * commands lead to ViewAd or CancelViewAd. A finished video raises triggerEvent and closes the
 * box.
 */
#include "screens/meta/rewards/advertisement_view_model.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/models/offers/advertisement_item_model.h"
#include "foundation/binding/model/command.h"
#include "foundation/time/time_utility.h"
#include "platform/ads/advertisement_helper.h"
#include "screens/meta/rewards/countdown_text.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {
namespace {

using data::AdCategory;

/// The stored text keeps its line breaks as a backslash and an "n"; any other backslash is dropped.
std::string Unescape(std::string_view stored) {
  std::string text;
  for (size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] != '\\') {
      text += stored[i];
    } else if (i + 1 < stored.size() && stored[i + 1] == 'n') {
      text += '\n';
      // Steps over the "n", which was used up together with its backslash.
      ++i;
    }
  }
  return text;
}

}  // namespace

REGISTER_TYPE(AdvertisementViewModel, BindableBehaviour);

void AdvertisementViewModel::Describe(Type<AdvertisementViewModel>& type) {
  using T = AdvertisementViewModel;
  DeclareSource(type);
  type.Getters<&T::AdRewardItems, &T::CurrentCategory, &T::DetailDesc, &T::TriggerEvent, &T::FlyCount, &T::FlyItemType,
               &T::FlyDown>();
  type.Setters<&T::SetFlyDown>();
  type.Methods<&T::PopAdShopView>();
  DeclareCommand<&T::ConfirmViewAd>(type, "ConfirmViewAd");
  DeclareCommand<&T::CancelViewAd>(type, "CancelViewAd");
}

void AdvertisementViewModel::OnStart() {
  // The list is taken once, so an offer added to the bag later gets no countdown from here.
  for (const auto& [category, model] : data::BagManager::Instance().AdvertisementDic())
    advertisementModels.push_back(model);
}

void AdvertisementViewModel::OnFrame() {
  secondTimer.Update();
  minuteTimer.Update();
  if (secondTimer.IsEnd()) {
    secondTimer.Reset();
    RefreshCountdowns();
  }
  if (minuteTimer.IsEnd()) {
    minuteTimer.Reset();
    AnnounceVideos();
  }
}

void AdvertisementViewModel::OnDestroy() {
  // The models are shared with the bag and can outlive this object; a claim command left on one
  // could call into a screen that is gone.
  for (const auto& model : advertisementModels) model->SetClaimCommand(nullptr);
}

void AdvertisementViewModel::RefreshCountdowns() const {
  for (const auto& model : advertisementModels) {
    if (!model->IsCountDown()) continue;
    // Text and number are both made from this one value, so they agree with each other.
    const TimeSpan left = model->NestState()->EndCountDownTime() - TimeUtility::Now();
    model->SetCountDownFormat(CountdownText(left));
    model->SetCountDownTotalSeconds(left.TotalSeconds());
  }
}

void AdvertisementViewModel::AnnounceVideos() const {
  for (const auto& model : advertisementModels) {
    if (model->NestData() && model->NestData()->ItemAdsType == data::AdsType::RewardedVideo) {
      // A video can become ready or run out without a change to the model's own data, so the
      // property is refreshed by the clock.
      model->RefreshProperty("AdAvailable");
    }
  }
}

bool AdvertisementViewModel::PopAdShopView(AdCategory category, int64_t deltaCurrency) {
  if (category != AdCategory::FreeGold && category != AdCategory::FreeSoul) return false;
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  const auto row = tables.GetAdvertisementItemData(category);
  if (!row) return false;
  // An offer that the bag does not list passes; one that it lists has to be viewable now.
  if (const auto* model = data::BagManager::Instance().AdvertisementDic().Find(category);
      model && !(*model)->CanViewAd()) {
    return false;
  }
  adRewardItems.Clear();
  int64_t offered = 0;
  for (const data::Reward& reward : row->RewardItems) {
    auto item = std::make_shared<data::RewardItemModel>(reward);
    if (reward.ItemType == data::ItemType::Currency) {
      const auto currency = tables.GetCurrencyItemData(reward.ItemID);
      const bool gold = currency && currency->CurrencyType == data::CurrencyType::Gold;
      item->SetFlyItemType(gold ? FlyTargetType::Gold : FlyTargetType::Soul);
      // Adds the reward's amount times the currency item's worth: 2 of an item worth 50 offer 100,
      // too little for a deltaCurrency of 120. The cast comes first so that the product is worked
      // out in 64 bits. An item without a currency row adds 0.
      offered += static_cast<int64_t>(reward.Amount) * (currency ? currency->Amount : 0);
      // With several currency rewards, the last one decides where the icons fly.
      SetProperty(flyItemType, item->FlyItemType(), "FlyItemType");
      SetProperty(flyCount, 1, "FlyCount");
    }
    adRewardItems.Add(std::move(item));
  }
  // An offer that exactly equals the shortage is enough.
  if (offered < deltaCurrency) return false;
  // Has to be set before the box opens, because ConfirmViewAd takes the video's category from it.
  SetProperty(currentCategory, category, "CurrentCategory");
  SetProperty(detailDesc, Unescape(row->Description), "DetailDesc");
  shell::MessageBoxManager::Instance()->Open(shell::ScreenPanelsContainer::AdShopMessageBox);
  return true;
}

void AdvertisementViewModel::ViewAd(AdCategory category) {
  platform::AdvertisementHelper::ShowVideoAD(category,
                                             {this, [this](platform::AdsResult result) {
                                                // With another result the box stays open, so the
                                                // player can confirm again or cancel.
                                                if (result != platform::AdsResult::Finished) return;
                                                triggerEvent->Invoke(true);
                                                shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
                                              }});
}

void AdvertisementViewModel::CancelViewAd() { shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true); }

}  // namespace screens
