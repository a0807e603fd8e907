#pragma once

#include "data/models/offers/reward_item_model.h"
#include "foundation/singletons.h"

namespace screens {

/// The pop-up that shows one reward. Callers give it the reward and then open its box.
class GeneralRewardItemViewModel : public BindableBehaviour, public SceneSingleton<GeneralRewardItemViewModel> {
 public:
  static void Describe(Type<GeneralRewardItemViewModel>& type);

  void InitRewardModel(std::shared_ptr<data::RewardItemModel> model) { rewardModel.ReplaceSource(std::move(model)); }
  const data::RewardItemModelWrapper& RewardModel() const { return rewardModel; }

  std::string messageBoxName = "GeneralRewardItemMessageBox";

 private:
  void Exit();

  data::RewardItemModelWrapper rewardModel;
};

}  // namespace screens
