#pragma once

#include <memory>
#include <string>

#include "data/config/rows/encounter_rows.h"
#include "data/models/offers/reward_item_model.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"
#include "server/protocol/results.h"
#include "shell/boxes/message_box_args.h"

namespace screens {

/// The dialog of a dweller of the dungeon: who it is, what it offers and at what price. A confirmed offer is paid on
/// the server, and the dweller hears the answer through `ResultCallBack`. It also offers the reward of a finished
/// objective.
class DungeonNpcViewModel : public BindableBehaviour, public SceneSingleton<DungeonNpcViewModel> {
 public:
  static constexpr char bindName[] = "DungeonNpcViewModel";

  static void Describe(Type<DungeonNpcViewModel>& type);

  void InitMessageBox(const std::shared_ptr<const data::DungeonNpcItemData>& row);
  void ConfirmAction();
  void CancelAction();
  bool CanBuy() const { return CurrencyEnough(); }
  void CompleteNPCDelegate(const std::shared_ptr<data::RewardItemModel>& reward);

  data::NpcType CurrentNpcType() const { return currentNpcType; }
  const std::string& NPCName() const { return npcName; }
  const std::string& NPCIconName() const { return npcIconName; }
  const std::string& Description() const { return description; }
  int Cost() const { return cost; }
  std::string CostDescription() const;
  bool CurrencyEnough() const;
  const auto& RewardNpcRewardItems() const { return rewardNpcRewardItems; }

  /// True only after a paid purchase, or at once for a free dweller; false for a refusal or a cancel.
  Event<bool> ResultCallBack;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void SetCurrentNpcType(data::NpcType value) { SetProperty(currentNpcType, value); }
  void SetNPCName(std::string value) { SetProperty(npcName, std::move(value)); }
  void SetNPCIconName(std::string value) { SetProperty(npcIconName, std::move(value)); }
  void SetDescription(std::string value) { SetProperty(description, std::move(value)); }
  void SetCost(int value);

  void Instance_ReplyBuyDungeonNpcTaskEvent(server::InventoryResult result, const std::string& itemID);
  void MessageBoxCallBack(shell::MessageBoxResult result);
  void Instance_ReplyGetDungeonNpcRewardsEvent(server::InventoryResult result);
  void GetReward();
  void OnEnterMessageBox();
  void OnExitMessageBox();
  /// Closes the dialog if it is still open, and only then.
  static void CloseDialog();

  data::NpcType currentNpcType = data::NpcType::FollowNpc;
  std::shared_ptr<const data::DungeonNpcItemData> nestNpcData;
  std::string npcName;
  std::string npcIconName;
  std::string description;
  int cost = 0;
  std::shared_ptr<data::RewardItemModel> complatReward;
  ObservableList<std::shared_ptr<data::RewardItemModel>> rewardNpcRewardItems;
};

}  // namespace screens
