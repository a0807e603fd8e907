/*
 * Runs the dialog in which a dungeon dweller offers something for a price, and the later claim of
 * a finished escort's reward. InitMessageBox fills the dialog from a data row, ConfirmAction asks
 * the server to buy, and the reply reports the outcome through ResultCallBack. CompleteNPCDelegate
 * starts the reward path: a box, a server request, then a popup. Both paths raise the network hold
 * before asking and drop it when the reply arrives.
 */
#include "screens/run/npcs/dungeon_npc_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "foundation/binding/model/command.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "screens/meta/rewards/general_reward_item_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {

using client::ClientService;
using client::NetworkHoldManager;
using data::CurrencyType;
using shell::LevelStateMachine;
using shell::MessageBoxManager;
using shell::MessageBoxResult;
namespace Panels = shell::ScreenPanelsContainer;

REGISTER_TYPE(DungeonNpcViewModel, BindableBehaviour);

void DungeonNpcViewModel::Describe(Type<DungeonNpcViewModel>& type) {
  using T = DungeonNpcViewModel;
  DeclareSource(type);
  DeclareCommand<&T::ConfirmAction, &T::CanBuy>(type, "ConfirmCommand");
  DeclareCommand<&T::CancelAction>(type, "CancelCommand");
  type.Getters<&T::CurrentNpcType, &T::NPCName, &T::NPCIconName, &T::Description, &T::Cost, &T::CostDescription,
               &T::CurrencyEnough, &T::RewardNpcRewardItems>();
}

void DungeonNpcViewModel::OnStart() {
  MessageBoxManager::Instance()->RegisterStateEvent(Panels::FollowingNPCMessageBox,
                                                    {this, &DungeonNpcViewModel::OnEnterMessageBox},
                                                    {this, &DungeonNpcViewModel::OnExitMessageBox});
  // The purchase reply is heard for as long as this object lives, whereas the reward reply is
  // hooked anew for each request.
  ClientService::Instance().ReplyBuyDungeonNpcTaskEvent.Add(this,
                                                            &DungeonNpcViewModel::Instance_ReplyBuyDungeonNpcTaskEvent);
}

void DungeonNpcViewModel::OnDestroy() {
  ClientService::Instance().ReplyBuyDungeonNpcTaskEvent.RemoveAll(this);
  // A reward request may still be unanswered at this point, so its hook is removed as well.
  ClientService::Instance().ReplyGetDungeonNpcRewardsEvent.RemoveAll(this);
}

// The answer hook belongs to whoever is shown now: a dweller whose dialog was left unanswered must not hear the next.
void DungeonNpcViewModel::InitMessageBox(const std::shared_ptr<const data::DungeonNpcItemData>& row) {
  // Callers have to add their listener after this call, since any added before it is dropped here.
  ResultCallBack.Clear();
  nestNpcData = row;
  SetCurrentNpcType(row->NpcType);
  SetNPCName(row->Name);
  SetNPCIconName(row->IconName);
  SetDescription(row->Description);
  SetCost(row->Cost);
  rewardNpcRewardItems.Clear();
  // Only reward rows carry rewards; for other rows the list stays empty, as it was cleared just
  // above.
  if (const auto* rewarding = dynamic_cast<const data::RewardNpcItemData*>(row.get())) {
    for (const data::Reward& reward : rewarding->Rewards) {
      rewardNpcRewardItems.Add(std::make_shared<data::RewardItemModel>(reward));
    }
  }
  // CurrencyEnough is computed from the row and the bag and has no setter to announce it.
  NotifyPropertyChanged("CurrencyEnough");
}

void DungeonNpcViewModel::SetCost(int value) {
  if (SetProperty(cost, value)) NotifyPropertyChanged("CostDescription");
}

std::string DungeonNpcViewModel::CostDescription() const {
  // Gold stands in until a row has been set.
  const CurrencyType currency = nestNpcData ? nestNpcData->CurrencyType : CurrencyType::Gold;
  // The icon tag is named after the currency and the plain number follows it, so a cost of 50 ends
  // in 50.
  return Format("<color=\"#00000000\"><quad name={0} size=50 /></color>{1}",
                data::PlayerCharacter::ConvertCurrenyTypeToIconName(currency), cost);
}

// An exact match is enough: 100 gold pays a cost of 100. Soul and gold come from the in-game cache
// and diamonds from the player character. Without a row the answer is no, and a currency not
// listed here counts as affordable.
bool DungeonNpcViewModel::CurrencyEnough() const {
  if (!nestNpcData) return false;
  const auto& bag = *data::InGameCacheManager::Instance().CacheMessage();
  switch (nestNpcData->CurrencyType) {
    case CurrencyType::Soul:
      return bag.Soul() >= nestNpcData->Cost;
    case CurrencyType::Gold:
      return bag.Gold() >= nestNpcData->Cost;
    case CurrencyType::Diamond:
      return data::PlayerCharacter::Instance().Diamond() >= nestNpcData->Cost;
    default:
      return true;
  }
}

// A free dweller answers at once; its purchase still goes to the server, whose reply then finds the dialog shut.
void DungeonNpcViewModel::ConfirmAction() {
  if (!nestNpcData) return;
  // A free dweller nobody listens to takes the ordinary way, and its dialog stays open until the
  // server replies.
  if (cost == 0 && ResultCallBack.HasListeners()) {
    CloseDialog();
    ResultCallBack.Raise(true);
  }
  // Tested again here, so that a call from outside the command cannot send a purchase the bag does
  // not cover.
  if (!CurrencyEnough()) return;
  NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  client::Server().BuyDungeonNpcTask(nestNpcData->ItemID);
}

void DungeonNpcViewModel::CancelAction() {
  // The dialog is shut before the listeners hear the refusal, and nothing is sent to the server.
  CloseDialog();
  ResultCallBack.Raise(false);
}

void DungeonNpcViewModel::Instance_ReplyBuyDungeonNpcTaskEvent(server::InventoryResult result, const std::string&) {
  // The hold is dropped before the result is looked at, so results without a case of their own
  // release the player too.
  NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  switch (result) {
    case server::InventoryResult::Success:
      // Closing comes before raising, so that a listener which opens this panel again does not
      // have it closed behind it.
      CloseDialog();
      ResultCallBack.Raise(true);
      platform::SendAnalytics(platform::Analytic::BuyDungeonNpcData{.Count = 1});
      return;
    case server::InventoryResult::NotEnoughGold:
      // After a refusal the dialog stays open; the player gets a toast and the listeners hear
      // false.
      shell::ShowToast(data::TranslationID::NotEnoughGold);
      ResultCallBack.Raise(false);
      return;
    case server::InventoryResult::InvalidItemID:
      shell::ShowToast(data::TranslationID::InvalidItemID);
      ResultCallBack.Raise(false);
      return;
    default:
      return;
  }
}

void DungeonNpcViewModel::CloseDialog() {
  const auto screens = shell::ScreenManagerEx::Existing();
  // Closing is skipped when the panel is not open, which lets the reply to a free purchase come
  // through here a second time.
  if (screens && screens->IsPanelOpened(Panels::FollowingNPCMessageBox)) {
    MessageBoxManager::Instance()->Close(Panels::FollowingNPCMessageBox, true);
  }
}

void DungeonNpcViewModel::CompleteNPCDelegate(const std::shared_ptr<data::RewardItemModel>& reward) {
  if (!reward) return;
  // The box's callback brings only a button result, so the reward is kept here for the request and
  // again for the popup.
  complatReward = reward;
  MessageBoxManager::Instance()->Open(Panels::GeneralMessageBox,
                                      {.titleText = " ",
                                       .messageText = data::Localize("任务完成，是否领取奖励？"),
                                       .resultCallback = {this, &DungeonNpcViewModel::MessageBoxCallBack}});
}

// The box has only its OK and its close: the escort has gone, so either answer takes the reward, or it would be lost.
void DungeonNpcViewModel::MessageBoxCallBack(MessageBoxResult) {
  if (!complatReward) return;
  NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  // The hook goes in before the request is sent, so the reply cannot be missed.
  ClientService::Instance().ReplyGetDungeonNpcRewardsEvent.Add(
      this, &DungeonNpcViewModel::Instance_ReplyGetDungeonNpcRewardsEvent);
  client::Server().GetDungeonNpcRewards(complatReward->ItemID(), complatReward->GetType(), complatReward->Count());
}

void DungeonNpcViewModel::Instance_ReplyGetDungeonNpcRewardsEvent(server::InventoryResult result) {
  // Removed on the first reply, so that the next request does not find an old hook still in place.
  ClientService::Instance().ReplyGetDungeonNpcRewardsEvent.RemoveAll(this);
  NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  if (result == server::InventoryResult::Success) GetReward();
}

// The server has already answered Success by now, so a missing popup skips only the display. The
// popup gets its reward before its box opens, so that it opens with the right contents.
void DungeonNpcViewModel::GetReward() {
  const auto popup = GeneralRewardItemViewModel::Existing();
  if (!popup) return;
  popup->InitRewardModel(complatReward);
  MessageBoxManager::Instance()->Open(popup->messageBoxName);
}

void DungeonNpcViewModel::OnEnterMessageBox() {
  // The level is paused for as long as the dialog is up.
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
}

void DungeonNpcViewModel::OnExitMessageBox() {
  // This goes to the normal state outright, whatever state the level was in before the dialog
  // opened.
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState);
}

}  // namespace screens
