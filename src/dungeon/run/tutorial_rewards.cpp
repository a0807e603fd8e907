#include "dungeon/run/tutorial_rewards.h"

#include "client/client_service.h"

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
    const TutorialRewardConfig& reward = tutorialRewardList[currentTutorialRewardIndex++];
    client::Server().GetDungeonNpcRewards(reward.itemID, reward.itemType, reward.count);
    // UNWIRED(ItemDetailViewModel): with ViewDetail, ViewPickupItemDetail(itemID, itemType, false), have its close
    // action call this function (once), and return.
  }
}

}  // namespace dungeon
