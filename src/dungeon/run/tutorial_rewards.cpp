/*
 * Requests the tutorial's rewards from the server one after another, pausing at each whose detail
 * panel is to be seen and resuming from that panel's close action.
 */
#include "dungeon/run/tutorial_rewards.h"

#include "client/client_service.h"
#include "screens/run/detail/item_detail_view_model.h"

namespace dungeon {

void TutorialRewardConfig::Describe(Type<TutorialRewardConfig>& type) {
  using T = TutorialRewardConfig;
  type.Fields<&T::itemID, &T::itemType, &T::count, &T::ViewDetail>();
}

void TutorialRewards::Describe(Type<TutorialRewards>& type) {
  type.Fields<&TutorialRewards::tutorialRewardList>();
  type.MainField<&TutorialRewards::tutorialRewardList>();
}

void TutorialRewards::GetTutorialReward() {
  while (currentTutorialRewardIndex < tutorialRewardList.size()) {
    // The index moves on before the request, so the call made from the close handler begins at the
    // next reward.
    const TutorialRewardConfig& reward = tutorialRewardList[currentTutorialRewardIndex++];
    client::Server().GetDungeonNpcRewards(reward.itemID, reward.itemType, reward.count);
    if (!reward.ViewDetail) continue;
    const auto detail = screens::ItemDetailViewModel::Instance();
    detail->CloseItemDetailAction.Add(this, [this, detail] {
      // Taken off before the next call, which may add a new handler for this object.
      if (detail) detail->CloseItemDetailAction.RemoveAll(this);
      GetTutorialReward();
    });
    detail->ViewPickupItemDetail(reward.itemID, reward.itemType, false);
    return;
  }
}

}  // namespace dungeon
