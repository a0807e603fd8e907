/*
 * Carries a talent from a click on its node to the server's answer and the filling of its bar.
 * Selecting a node picks a message box by its state and the free points, and the answer leads to
 * learning it or, after a second question and a video, to cancelling it. Requests change nothing
 * locally: the reply handlers refresh the records first, and the views, category sums and
 * animation follow from those. The selected node is shared by these steps, so each later step
 * checks it again.
 */
#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "data/records/item_records.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "platform/ads/advertisement_helper.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/hero/talents/character_talent_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"

namespace screens {

using data::PlayerCharacter;
using data::TranslationID;
using platform::AdsResult;
using server::InventoryResult;
using shell::MessageBoxManager;
using shell::MessageBoxResult;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

/// The nodes whose learning the analytics follow.
constexpr const char* kWatchedNodes[] = {"Q8", "Q15", "Q1", "Q24"};
// Half the width of the window around the target in which Fill stops.
constexpr float kFillTolerance = 0.005f;
// How near to 1 a predecessor's bar must be for PlayFill to take it as full.
constexpr float kFilledTolerance = 0.02f;

}  // namespace

void CharacterTalentViewModel::OpenWaitingBox() { client::NetworkHoldManager::Instance()->OpenNetworkMessageBox(); }

void CharacterTalentViewModel::CloseWaitingBox() { client::NetworkHoldManager::Instance()->CloseNetworkMessageBox(); }

// The key doubles as the fallback text, so a box still has words when no translation is found.
std::string CharacterTalentViewModel::BoxText(const char* key) {
  std::string text = data::Localize(std::string_view(key));
  return text.empty() ? key : text;
}

void CharacterTalentViewModel::OnSelectTalentNode(const Node& node) {
  // The root can be selected from any category; any other node is ignored unless its category is
  // the one on view.
  if (node->ViewBindingID() != kRootID && node->NestData()->CategotyID != currentCategory) return;
  // The old node is deselected before the new one is selected, so clicking the same node twice
  // still leaves it selected.
  if (selectItem) selectItem->SetIsSelected(false);
  selectItem = node;
  selectItem->SetIsSelected(true);
  NotifyAllPropertiesChanged();

  using T = CharacterTalentViewModel;
  const int free = RemainTalentPoint();
  // Starts at 1 for the node's own point; the walk adds what its predecessors lack. In a chain
  // where one predecessor has 1 of 3 points and the one before it 0 of 2, the need is 1 + 2 + 2 =
  // 5, and with 3 points free the message says 2 are short.
  int need = 1;
  CaculateAllPreNodeCost(*node, need);
  shell::MessageBoxArgs args;
  // A node out of reach still tells what it would give; the message says why it is out of reach.
  const auto refuse = [&](const std::string& message) {
    args.titleText = node->CurrentValueDescription();
    args.messageText = fmt::format("{}\n{}", BoxText("天赋点不足"), message);
    args.resultCallback = {this, [](MessageBoxResult) {}};
    args.VerifyConfirm = {this, [] { return false; }};
  };
  // The order matters. A learnt node is offered for cancelling before points are looked at; the
  // next two cases have their predecessors learnt and differ in free points; the last two have
  // some predecessor unlearnt and compare the free points with the whole need.
  if (node->ArchivedTalent()) {
    args.titleText = node->ValueDescription();
    args.messageText = BoxText("是否确认取消该天赋");
    args.resultCallback = {this, &T::OnConfirmCancel};
  } else if (node->CanSelectTalent() && free > 0) {
    args.titleText = node->CurrentValueDescription();
    args.messageText = BoxText("是否确认点击天赋");
    args.resultCallback = {this, &T::OnConfirmLearn};
  } else if (node->CanSelectTalent()) {
    refuse(BoxText("升级角色获得天赋点"));
  } else if (free >= need) {
    args.titleText = node->CurrentValueDescription();
    args.messageText = Format(BoxText("需要消耗天赋{0}点,是否确认点击天赋"), need);
    args.resultCallback = {this, &T::OnConfirmLearn};
  } else {
    refuse(Format(BoxText("需要前置天赋{0}点，还差{1}点"), need, need - free));
  }
  MessageBoxManager::Instance()->Open(Panels::ConfirmTalentMessageBox, args);
}

void CharacterTalentViewModel::CaculateAllPreNodeCost(const CharacterTalentItem& node, int& total) const {
  for (const Node& previous : node.PreviousNodes()) {
    // The server stops at the first learnt predecessor too, so that the need shown is what it charges.
    if (previous->ArchivedTalent()) return;
    const auto& record = previous->NestMessage();
    // A predecessor with some points in adds only the rest of its cost.
    total += previous->NestData()->TalentPointCost - (record ? record->Count() : 0);
    CaculateAllPreNodeCost(*previous, total);
  }
}

// The manager closes a box as it answers, so the handlers close nothing themselves.
void CharacterTalentViewModel::OnConfirmLearn(MessageBoxResult result) {
  if (result == MessageBoxResult::Yes) UseTalentPoint();
}

void CharacterTalentViewModel::UseTalentPoint() {
  // The box answers later than the click, so the selection is checked again here.
  if (!selectItem) return;
  // Stays open until OnReplyUseTalentPoint closes it, whatever the result.
  OpenWaitingBox();
  client::Server().UseTalentPoint(PlayerCharacter::Instance().CurrentCharacter(), selectItem->ItemID());
  presentation::PlaySound(useTalentPointAudioName);
}

// A yes here only leads to a second question. The request goes out after that is also answered yes
// and the video has finished.
void CharacterTalentViewModel::OnConfirmCancel(MessageBoxResult result) {
  if (result != MessageBoxResult::Yes) return;
  MessageBoxManager::Instance()->Open(Panels::YesNoMessageBox,
                                      {.titleText = data::Localize(TranslationID::CharacterTalent_CancelTitle),
                                       .messageText = data::Localize(TranslationID::CharacterTalent_CancelMessage),
                                       .resultCallback = {this, &CharacterTalentViewModel::OnCancelVideoAsked}});
}

void CharacterTalentViewModel::OnCancelVideoAsked(MessageBoxResult result) {
  if (result != MessageBoxResult::Yes) return;
  platform::AdvertisementHelper::ShowVideoAD(data::AdCategory::CancelTalent,
                                             {this, &CharacterTalentViewModel::OnCancelVideo});
}

void CharacterTalentViewModel::OnCancelVideo(AdsResult result) {
  // A video that was not watched to its end cancels nothing. The node cancelled is the one
  // selected now, not the one selected when the box opened.
  if (result != AdsResult::Finished || !selectItem) return;
  OpenWaitingBox();
  client::Server().CancelTalent(PlayerCharacter::Instance().CurrentCharacter(), selectItem->ItemID());
}

bool CharacterTalentViewModel::CanCancelAll() const {
  // One used point is not enough, two are. The answer is also no while a bar is filling.
  return currentCharacterItem && currentCharacterItem->UsedTalentPoint() > 1 && !isPlayUseTalentPointAnimation;
}

void CharacterTalentViewModel::CancelAllTalentPoint() {
  if (!talentDictionary.Contains(kRootID)) return;
  MessageBoxManager::Instance()->Open(Panels::YesNoMessageBox,
                                      {.titleText = data::Localize(TranslationID::CharacterTalent_ResetTitle),
                                       .messageText = data::Localize(TranslationID::CharacterTalent_ResetMessage),
                                       .resultCallback = {this, &CharacterTalentViewModel::OnCancelAllAsked}});
}

void CharacterTalentViewModel::OnCancelAllAsked(MessageBoxResult result) {
  if (result != MessageBoxResult::Yes) return;
  platform::AdvertisementHelper::ShowVideoAD(data::AdCategory::CancelTalent,
                                             {this, &CharacterTalentViewModel::OnCancelAllVideo});
}

void CharacterTalentViewModel::OnCancelAllVideo(AdsResult result) {
  // Looked up again, because the box and the video lie between this and the check in
  // CancelAllTalentPoint.
  const Node root = talentDictionary.GetOr(kRootID);
  if (result != AdsResult::Finished || !root) return;
  // Resetting the tree is a cancel of its root, so the reply comes through the same handler as for
  // a single talent.
  client::Server().CancelTalent(PlayerCharacter::Instance().CurrentCharacter(), root->ItemID());
}

void CharacterTalentViewModel::OnReplyUseTalentPoint(InventoryResult result, const std::string&,
                                                     const std::string& talentID) {
  CloseWaitingBox();
  switch (result) {
    case InventoryResult::Success:
      break;
    case InventoryResult::InvalidItemID:
      return shell::ShowToast(TranslationID::InvalidItemID);
    case InventoryResult::AlreadyBought:
      return shell::ShowToast(TranslationID::AlreadyBought);
    case InventoryResult::PreviousNotArchieved:
      return shell::ShowToast(TranslationID::PreviousNotArchieved);
    case InventoryResult::NotEnoughTalent:
      return shell::ShowToast(TranslationID::NotEnoughTalent);
    default:
      // Other results close the waiting box and show no message.
      return;
  }
  // The records come first: the properties, the category values and PlayFill all read the counts
  // that the server has just changed.
  RefreshAllRecords();
  NotifyAllPropertiesChanged();
  RefreshCategoryValues();
  PlayFill();
  NotifyPropertyChanged("IsRemainTalentPoint");
  const auto row = data::GameDataSet::Instance().talentDataDictionary.GetOr(talentID);
  // The watched names are compared with the row's ViewBindingID, not with the talent ID in the
  // reply.
  if (row && std::ranges::count(kWatchedNodes, std::string_view(row->ViewBindingID)) > 0) {
    platform::SendAnalytics(platform::Analytic::TalentPositionData{.TalentPositionID = row->ViewBindingID, .Count = 1});
  }
}

void CharacterTalentViewModel::OnReplyCancelTalent(InventoryResult result, const std::string&, const std::string&) {
  CloseWaitingBox();
  if (result == InventoryResult::InvalidItemID) return shell::ShowToast(TranslationID::InvalidItemID);
  if (result != InventoryResult::Success) return;
  RefreshAllRecords();
  // Learnt nodes keep their bars and the others are emptied. Clearing StartFill also ends a Fill
  // that is still waiting for its first frame.
  for (const auto& [id, node] : talentDictionary) {
    if (node->ArchivedTalent()) continue;
    node->SetStartFill(false);
    node->SetFillAmount(0);
  }
  NotifyAllPropertiesChanged();
  RefreshCategoryValues();
  NotifyPropertyChanged("IsRemainTalentPoint");
}

void CharacterTalentViewModel::PlayFill() {
  if (!selectItem || !selectItem->NestMessage()) return;
  // Fills the bars of the predecessors at once and leaves the animation to the selected node. A
  // full bar ends the walk on that level, and each bar is set to 1 before going deeper, so a node
  // reached twice is not walked again. The lambda takes itself as an argument to recurse.
  const auto fillBefore = [](const CharacterTalentItem& node, const auto& self) -> void {
    for (const Node& previous : node.PreviousNodes()) {
      if (std::abs(previous->FillAmount() - 1) <= kFilledTolerance) return;
      previous->SetFillAmount(1);
      self(*previous, self);
    }
  };
  fillBefore(*selectItem, fillBefore);
  selectItem->SetStartFill(true);
  selectItem->ArchivedTalentTrigger().ResetTrigger();
  selectItem->ArchivedTalentTrigger().SetTrigger();
  // A cost of 0 is taken as 1 to avoid dividing by zero. One point of 4 gives a target of 0.25.
  const float target =
      static_cast<float>(selectItem->NestMessage()->Count()) / std::max(selectItem->NestData()->TalentPointCost, 1);
  // Stopped first, so that two routines never move bars at the same time.
  fill.Stop();
  fill = StartRoutine(Fill(target));
}

Routine CharacterTalentViewModel::Fill(float target) {
  co_await NextFrame();
  // The selection may have been cleared, or the fill called off by a cancel, during the frame
  // waited.
  if (!selectItem || !selectItem->StartFill()) co_return;
  // Holds the node itself, so that selecting another during the animation does not move the
  // filling to that one.
  const Node node = selectItem;
  isPlayUseTalentPointAnimation = true;
  // The window is 0.01 wide, so a fillSpeed below that cannot step over it; a larger one may swing
  // around the target without ending. The step is per frame, so the duration depends on the frame
  // rate.
  while (std::abs(node->FillAmount() - target) > kFillTolerance) {
    node->SetFillAmount(node->FillAmount() + (node->FillAmount() < target ? fillSpeed : -fillSpeed));
    co_await EndOfFrame();
  }
  node->SetStartFill(false);
  // Until this is cleared, CanCancelAll answers no.
  isPlayUseTalentPointAnimation = false;
}

}  // namespace screens
