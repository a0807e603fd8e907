/*
 * Runs the dwellers that talk through the shared NPC dialog: one joins the hero as a robot, one
 * gives a mission and its reward, one grants a buff or a treasure box. ExcuteAction loads the
 * dialog with the dweller's row and calls ExcuteCustomAction, which opens the dialog or reports
 * the state reached; the answer returns through OnDialogAnswer to SelectedNpcCallBack. Progress
 * lives in a record that the spot may share, and SetProgress also writes it to the owning element.
 * OnStart must have loaded the row before a dweller can be used.
 */
#include "dungeon/npcs/dungeon_npcs.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "combat/buffs/buff_controller.h"
#include "data/config/game_data_set.h"
#include "data/models/offers/reward_item_model.h"
#include "data/texts/localization.h"
#include "dungeon/drops/drop_manager.h"
#include "dungeon/elements/element.h"
#include "dungeon/npcs/companion.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "engine/reflect/format.h"
#include "engine/scene/templates.h"
#include "player/player_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/meta/rewards/general_reward_item_view_model.h"
#include "screens/run/condition_item_model.h"
#include "screens/run/hints/mission_npc_hint_view_model.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/npcs/dungeon_npc_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_panels_container.h"

namespace dungeon {

using data::MissionResult;
using screens::DungeonNpcViewModel;
using shell::MessageBoxManager;
namespace Panels = shell::ScreenPanelsContainer;

REGISTER_TYPE(BaseDungeonNpc, Fixture, IRandomControllerItem);
REGISTER_TYPE(DungeonNomalNpc, BaseDungeonNpc);
REGISTER_TYPE(MissionNpc, BaseDungeonNpc);
REGISTER_TYPE(CreatorNpc, BaseDungeonNpc);

void BaseDungeonNpc::Describe(Type<BaseDungeonNpc>& type) {
  type.Fields<&BaseDungeonNpc::npcItemID, &BaseDungeonNpc::voiceAudioName>();
}

void BaseDungeonNpc::OnStart() { row = data::GameDataSet::Instance().GetDungeonNpcItemData(npcItemID); }

void BaseDungeonNpc::OnDestroy() {
  // The dialog may outlive the dweller, and must not keep a callback into a destroyed object.
  if (const auto dialog = DungeonNpcViewModel::Existing()) dialog->ResultCallBack.RemoveAll(this);
}

void BaseDungeonNpc::ExcuteAction() {
  if (!row) return;
  presentation::PlaySound(voiceAudioName);
  // The row goes in before ExcuteCustomAction, which may open the dialog that shows it.
  DungeonNpcViewModel::Instance()->InitMessageBox(row);
  ExcuteCustomAction();
  ResumeAttackButton();
}

void BaseDungeonNpc::OpenDialog() {
  DungeonNpcViewModel& dialog = *DungeonNpcViewModel::Instance();
  // Removing first keeps a second opening from adding the handler twice, which would handle one
  // answer twice.
  dialog.ResultCallBack.RemoveAll(this);
  dialog.ResultCallBack.Add(this, &BaseDungeonNpc::OnDialogAnswer);
  MessageBoxManager::Instance()->Open(Panels::FollowingNPCMessageBox);
}

void BaseDungeonNpc::OnDialogAnswer(bool accepted) {
  // Detached before the answer is handled, so a later answer meant for another dweller does not
  // arrive here.
  DungeonNpcViewModel::Instance()->ResultCallBack.RemoveAll(this);
  SelectedNpcCallBack(accepted);
}

void BaseDungeonNpc::SetProgress(MissionResult value) {
  storageData->missionResult = value;
  // Record and text change together; without an element the progress stays in memory.
  if (const auto element = Owner()) element->jsonStorageData = storageData->ToText();
}

std::shared_ptr<data::RewardItemModel> BaseDungeonNpc::ChooseReward() const {
  const auto* rewarding = dynamic_cast<const data::RewardNpcItemData*>(row.get());
  if (!rewarding || rewarding->Rewards.empty()) return nullptr;
  const int index = Random::Range(0, static_cast<int>(rewarding->Rewards.size()));
  return std::make_shared<data::RewardItemModel>(rewarding->Rewards[index]);
}

void DungeonNomalNpc::Describe(Type<DungeonNomalNpc>& type) { type.Fields<&DungeonNomalNpc::robotTemplate>(); }

void DungeonNomalNpc::ExcuteCustomAction() { OpenDialog(); }

void DungeonNomalNpc::SelectedNpcCallBack(bool accepted) {
  if (!accepted || !robotTemplate) return;
  MarkUsedUp();
  const auto hero = player::PlayerController::Instance();
  // robotTemplate must carry an ICompanion, as the result is used at once. The reward passed to it
  // is null when the row offers none.
  const auto robot = Instantiate(robotTemplate, Self().Position(), Self().Rotation())->GetComponent<ICompanion>();
  robot->InitRobot(hero, robotTemplate->Name(), ChooseReward());
  DungeonRoomManager& run = *DungeonRoomManager::Instance();
  run.robotInstitante = robot.As<IDungeonSerializer>();
  // Leaving the room and writing the text need the dweller and its element, so both come before
  // Destroy.
  ExitRoom();
  RefreshStorageDataOnDestory();
  Destroy(Self());
}

void DungeonNomalNpc::RefreshStorageDataOnDestory() const {
  if (const auto element = Owner()) element->jsonStorageData = storageData->ToText();
}

void MissionNpc::Describe(Type<MissionNpc>&) {}

const data::RewardNpcItemData* MissionNpc::Rewarding() const {
  return dynamic_cast<const data::RewardNpcItemData*>(row.get());
}

void MissionNpc::OnStart() {
  // Loads the row, from which RandomMission takes its missions.
  BaseDungeonNpc::OnStart();
  // A continued run takes up the mission that was drawn; one whose reward was taken stays done.
  if (storageData->missionIndexOffset > 0 && Progress() != MissionResult::AlreadyClaimed) RandomMission();
}

void MissionNpc::OnDestroy() {
  if (conditionModel) conditionModel->MissionCompleteCallBack.RemoveAll(this);
  if (const auto hints = screens::MissionNpcHintViewModel::Existing(); hints && !missionID.empty()) {
    hints->RemoveMissionHint(missionID);
  }
  BaseDungeonNpc::OnDestroy();
}

// Takes up the stored mission or draws one, attaches its hint and condition, and sets the
// progress. False means that the row has no missions, and then nothing has changed.
bool MissionNpc::RandomMission() {
  const auto* rewarding = Rewarding();
  if (!rewarding || rewarding->Mission.empty()) return false;
  const int count = static_cast<int>(rewarding->Mission.size());
  // The place is stored from 1, with 0 for none drawn. A stored 2 gives index 1; with three
  // missions a stored 5 is held to the last, index 2.
  const int index = storageData->missionIndexOffset > 0 ? std::min(storageData->missionIndexOffset - 1, count - 1)
                                                        : Random::Range(0, count);
  storageData->missionIndexOffset = index + 1;
  missionID = rewarding->Mission[index];
  const auto mission = data::GameDataSet::Instance().GetDungeonNpcMissionItemData(missionID);
  missionName = mission ? data::Localize(mission->MissionName) : missionID;
  const auto hints = screens::MissionNpcHintViewModel::Existing();
  conditionModel = hints ? hints->AddMissionHint(missionID) : nullptr;
  if (conditionModel) conditionModel->MissionCompleteCallBack.Add(this, &MissionNpc::OnMissionComplete);
  if (!conditionModel || conditionModel->DataType() != data::KPIType::ExploreRoom) {
    SetProgress(MissionResult::GetMission);
    return true;
  }
  int unexplored = 0;
  // Null entries do not count: eight rooms with five explored give 3.
  for (const auto& room : DungeonRoomManager::Instance()->rooms) unexplored += room && !room->explored;
  if (unexplored > 0) {
    screens::InGameKPIManager::Instance().UpdateKPIData(unexplored, data::KPIType::ExploreRoom);
    SetProgress(MissionResult::GetMission);
  } else {
    // With no room left to explore, no later visit could complete the mission, so it is done at
    // once.
    SetProgress(MissionResult::Success);
    shell::ShowToast(Format(data::Localize(data::TranslationID::NPC_ComplateMissionFormat), missionName));
  }
  return true;
}

void MissionNpc::ExcuteCustomAction() {
  switch (Progress()) {
    case MissionResult::InvalidMissionID:
      return OpenDialog();
    case MissionResult::GetMission:
      return shell::ShowToast(data::TranslationID::NPC_ClaimedMission);
    case MissionResult::AlreadyClaimed:
      return shell::ShowToast(data::TranslationID::NPC_ClaimedMissionReward);
    case MissionResult::Success:
      MessageBoxManager::Instance()->Open(
          Panels::GeneralTwoWayMessageBox,
          {.messageText = data::Localize(data::TranslationID::NPC_AskClaimReward),
           .resultCallback = {this, [this](shell::MessageBoxResult) { ClaimReward(); }}});
      return;
    default:
      return shell::ShowToast(data::TranslationID::NPC_UncomplateMission);
  }
}

void MissionNpc::SelectedNpcCallBack(bool accepted) {
  if (!accepted) return;
  // Without a mission to give, the dweller goes straight to the reward.
  if (!RandomMission()) {
    MessageBoxManager::Instance()->Open(Panels::GeneralMessageBox,
                                        {.messageText = data::Localize("是否领取任务奖励"),
                                         .resultCallback = {this, [this](shell::MessageBoxResult) { ClaimReward(); }}});
    return;
  }
  // The condition may hold already as the mission is taken, so it is asked once instead of waiting
  // for the callback.
  if (conditionModel && conditionModel->IsDone()) SetProgress(MissionResult::Success);
}

void MissionNpc::OnMissionComplete() {
  if (conditionModel) conditionModel->MissionCompleteCallBack.RemoveAll(this);
  SetProgress(MissionResult::Success);
  shell::ShowToast(Format(data::Localize(data::TranslationID::NPC_ComplateMissionFormat), missionName));
}

void MissionNpc::ClaimReward() {
  if (const auto hints = screens::MissionNpcHintViewModel::Existing(); hints && !missionID.empty()) {
    hints->RemoveMissionHint(missionID);
  }
  const auto reward = ChooseReward();
  if (!reward) return SetProgress(MissionResult::AlreadyClaimed);
  auto& replies = client::ClientService::Instance().ReplyGetDungeonNpcRewardsEvent;
  // A claim made again replaces the earlier listener, so one reply is handled once.
  replies.RemoveAll(this);
  replies.Add(this, [this, reward](server::InventoryResult result) {
    client::ClientService::Instance().ReplyGetDungeonNpcRewardsEvent.RemoveAll(this);
    client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
    // On a refusal the progress stays as it was, and the dweller can be asked again.
    if (result != server::InventoryResult::Success) return;
    SetProgress(MissionResult::AlreadyClaimed);
    if (const auto popup = screens::GeneralRewardItemViewModel::Existing()) {
      popup->InitRewardModel(reward);
      MessageBoxManager::Instance()->Open(popup->messageBoxName);
    }
  });
  // Listener and waiting box are in place before the request goes out, so even an immediate reply
  // finds them. The box's callback drops the listener, after which a late reply changes nothing
  // here.
  client::NetworkHoldManager::Instance()->OpenNetworkMessageBox(
      {this, [this] { client::ClientService::Instance().ReplyGetDungeonNpcRewardsEvent.RemoveAll(this); }});
  client::Server().GetDungeonNpcRewards(reward->ItemID(), reward->GetType(), reward->Count());
}

void CreatorNpc::Describe(Type<CreatorNpc>& type) {
  type.Fields<&CreatorNpc::buffConfigs, &CreatorNpc::useTreasureBox>();
}

void CreatorNpc::ExcuteCustomAction() {
  if (Progress() == MissionResult::AlreadyClaimed) return shell::ShowToast(data::Localize("已对话"));
  OpenDialog();
}

void CreatorNpc::SelectedNpcCallBack(bool accepted) {
  if (!accepted) return;
  const int buffs = static_cast<int>(buffConfigs.size());
  // The box counts as one more place after the buffs: three buffs and the box draw from 0 to 3,
  // where 3 is the box.
  const int drawn = Random::Range(0, buffs + (useTreasureBox ? 1 : 0));
  if (drawn >= buffs) {
    const Vec3 ahead = Self().Position() + Self().Forward() * 2.0f;
    // When navigation finds no point near the spot ahead, the box drops at the spot itself.
    DropManager::Instance()->DropTreasureBox(Navigation::NearestPoint(ahead, 3).value_or(ahead));
  } else if (const auto hero = player::PlayerController::Existing(); hero && buffConfigs[drawn]) {
    hero->buffController->AddBuff(buffConfigs[drawn]);
  }
  // Set after either gift, which makes the offer a single one.
  SetProgress(MissionResult::AlreadyClaimed);
}

}  // namespace dungeon
