#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/economy_enums.h"
#include "data/models/item_model.h"
#include "data/models/offers/reward_item_model.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "foundation/time/timer.h"

namespace data {
class AdvertisementItemModel;
}

namespace screens {

/// Keeps the countdowns of every video offer current, and offers free gold or soul for a video when the quick shop
/// finds the player short.
class AdvertisementViewModel : public BindableBehaviour, public SceneSingleton<AdvertisementViewModel> {
 public:
  static void Describe(Type<AdvertisementViewModel>& type);

  /// Opens the box of a free-currency video, unless the offer cannot give `deltaCurrency` now; false when it cannot.
  bool PopAdShopView(data::AdCategory category, int64_t deltaCurrency);
  void ViewAd(data::AdCategory category);

  const auto& AdRewardItems() const { return adRewardItems; }
  data::AdCategory CurrentCategory() const { return currentCategory; }
  const std::string& DetailDesc() const { return detailDesc; }
  const std::shared_ptr<BooleanEvent>& TriggerEvent() const { return triggerEvent; }
  int FlyCount() const { return flyCount; }
  FlyTargetType FlyItemType() const { return flyItemType; }
  bool FlyDown() const { return flyDown; }
  void SetFlyDown(bool value) { flyDown = value; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void RefreshCountdowns() const;
  void AnnounceVideos() const;
  void ConfirmViewAd() { ViewAd(currentCategory); }
  void CancelViewAd();

  std::vector<std::shared_ptr<data::AdvertisementItemModel>> advertisementModels;
  Timer secondTimer{1, true};
  Timer minuteTimer{60, true};
  data::ModelList<data::RewardItemModel> adRewardItems;
  data::AdCategory currentCategory = data::AdCategory::None;
  std::string detailDesc;
  std::shared_ptr<BooleanEvent> triggerEvent = std::make_shared<BooleanEvent>();
  int flyCount = 0;
  FlyTargetType flyItemType = FlyTargetType::Gold;
  bool flyDown = false;
};

}  // namespace screens
