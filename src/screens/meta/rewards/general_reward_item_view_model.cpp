/*
 * Registers the single-reward pop-up for data binding, with its box name as a field, the reward as
 * a readable value and a command that closes the current message box.
 */
#include "screens/meta/rewards/general_reward_item_view_model.h"

#include "shell/boxes/message_box_manager.h"

namespace screens {

REGISTER_TYPE(GeneralRewardItemViewModel, BindableBehaviour);

void GeneralRewardItemViewModel::Describe(Type<GeneralRewardItemViewModel>& type) {
  using T = GeneralRewardItemViewModel;
  DeclareSource(type);
  DeclareCommands<&T::Exit>(type);
  type.Fields<&T::messageBoxName>();
  type.Getters<&T::RewardModel>();
}

void GeneralRewardItemViewModel::Exit() { shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true); }

}  // namespace screens
