/*
 * Switches two groups of scene objects according to whether a video of one category is available.
 * OnEnable decides at once and handles the fade-in, then can start a routine that repeats the
 * check through Apply.
 */
#include "screens/meta/rewards/ad_button_hide.h"

#include "data/config/game_data_set.h"
#include "platform/ads/advertisement_helper.h"
#include "presentation/widgets/item_fade_in.h"

namespace screens {
namespace {

constexpr float kCheckSeconds = 10;

void Show(const std::vector<Ref<SceneObject>>& items, bool shown) {
  for (const Ref<SceneObject>& item : items) {
    // Skips empty slots, and leaves objects alone that are already in the wanted state.
    if (item && item->Active() != shown) item->SetActive(shown);
  }
}

}  // namespace

REGISTER_TYPE(ADButtonHide, Component);

void ADButtonHide::Describe(Type<ADButtonHide>& type) {
  using T = ADButtonHide;
  type.Fields<&T::adCategory, &T::hideItems, &T::visibleItems, &T::fadeInItem, &T::needRealTimeCheck>();
}

void ADButtonHide::OnEnable() {
  adDataAvailable = data::GameDataSet::Instance().GetAdvertisementItemData(adCategory) != nullptr;
  const bool available = adDataAvailable && platform::AdvertisementHelper::CheckVideoADAvailable(adCategory);
  Apply(available);
  if (fadeInItem) available ? fadeInItem->DoFadeIn() : fadeInItem->ActiveItem();
  if (needRealTimeCheck) StartRoutine(CheckRepeatedly());
}

Routine ADButtonHide::CheckRepeatedly() {
  while (true) {
    // Waits before checking, as OnEnable has just applied a result.
    co_await RealSeconds(kCheckSeconds);
    Apply(platform::AdvertisementHelper::CheckVideoADAvailable(adCategory));
  }
}

void ADButtonHide::Apply(bool available) const {
  // Despite its name, hideItems is the group seen while a video is available; visibleItems is seen
  // while there is none.
  Show(hideItems, available);
  Show(visibleItems, !available);
}

}  // namespace screens
