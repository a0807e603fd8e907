/*
 * Two lists of mission models, achievements and daily missions, are built from the configuration
 * and the player's records, and kept sorted for the open tab. A claim goes to the server from a
 * model's own command, and the reply is matched to it through currentMission. The purse and the
 * list are refreshed later, when the model reports its FlyDown. Beside this runs a countdown to
 * midnight, which is set from a clock, lowered once per timer round and corrected by the server's
 * time. OnStart attaches the listeners and OnDestroy detaches those on the client service, the bag
 * and the models.
 */
#include "screens/meta/missions/daily_mission_view_model.h"

#include "client/client_service.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/texts/localization.h"
#include "foundation/time/time_utility.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "screens/meta/hub/main_menu_player.h"
#include "screens/meta/rewards/countdown_text.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {
namespace {

using data::MissionState;
using shell::ScreenPanelsContainer::MainMenuMissionMessageBox;

/// The order of the lists: what can be claimed, what is open, what is done with.
int StateRank(MissionState state) {
  switch (state) {
    case MissionState::Completed:
      return 0;
    case MissionState::Uncompleted:
      return 1;
    case MissionState::Claimed:
      return 2;
  }
  // A value outside the three named states is ranked with the open missions.
  return 1;
}

/// The text that tells which trader the claim has brought; none for a trader without one.
std::string UnlockMessage(const std::string& npcID) {
  if (npcID == "DaoJuShangRen") return data::Localize(data::TranslationID::UnlockDaoJuShangRen);
  if (npcID == "KaiJuWuQi") return data::Localize(data::TranslationID::UnlockKaiJuWuQi);
  return {};
}

// The square may have no avatar at the moment, in which case there is no input to switch.
void SetAvatarInput(bool disabled) {
  if (const auto avatar = MainMenuPlayer::Instance()) avatar->SetIsDisableInput(disabled);
}

}  // namespace

REGISTER_TYPE(DailyMissionViewModel, BindableBehaviour);

void DailyMissionViewModel::Describe(Type<DailyMissionViewModel>& type) {
  using T = DailyMissionViewModel;
  DeclareSource(type);
  type.Getters<&T::CurrentTable, &T::AchivementMissions, &T::DailyMissions, &T::CountDown, &T::MissionPanelSoulCount>();
  type.Setters<&T::SetCurrentTable, &T::SetAchivementCollectionView, &T::SetDailyCollectionView>();
  DeclareCommand<&T::SelectAchivementTable, &T::CanSelectAchivementTable>(type, "SelectAchivementTable");
  DeclareCommand<&T::SelectDailyMissionTable, &T::CanSelectDailyMissionTable>(type, "SelectDailyMissionTable");
  DeclareCommand<&T::Exit>(type, "ExitCommand");
  DeclareCommand<&T::EnterMissionPanel>(type, "EnterMissionPanelCommand");
}

// A negative result puts a first. A completed mission 9 against a claimed mission 3 gives 0 - 2 =
// -2, so state outweighs id. Within one state, missions 4 and 7 give 0 - 1 = -1; comparing the ids
// instead of subtracting them cannot overflow.
int DailyMissionViewModel::CompareMissions(const MissionItemModel& a, const MissionItemModel& b) {
  const int byState = StateRank(a.MissionState()) - StateRank(b.MissionState());
  if (byState != 0) return byState;
  return (a.NestData()->MissionID > b.NestData()->MissionID) - (a.NestData()->MissionID < b.NestData()->MissionID);
}

void DailyMissionViewModel::OnStart() {
  using T = DailyMissionViewModel;
  LoadAchivementMissions();
  LoadDailyMissions();
  auto& facade = client::ClientService::Instance();
  facade.ReplyGetMissionRewardEvent.Add(this, &T::OnReplyGetMissionReward);
  facade.ReplyGetServerTimeEvent.Add(this, &T::OnReplyGetServerTime);
  facade.ResetDailyMissionEvent.Add(this, &T::OnResetDailyMission);
  data::BagManager::Instance().AchivementMissionItemDictionary().CollectionChanged.Add(this,
                                                                                       &T::OnAchivementRecordsChanged);
  // This also asks the server for its time, so it comes after the listener for that reply has been
  // added.
  SetRemainTimeFromClock();
  shell::MessageBoxManager::Instance()->RegisterStateEvent(MainMenuMissionMessageBox, {this, &T::OnOpened},
                                                           {this, &T::OnClosed});
}

void DailyMissionViewModel::OnPhysicsStep() {
  // Unscaled time keeps the countdown at the pace of real seconds when the game's time scale
  // changes.
  timer.Update(Time::UnscaledDelta());
  if (timer.IsEnd()) Tick();
}

void DailyMissionViewModel::OnApplicationPause(bool paused) {
  if (paused) return;
  SetRemainTimeFromClock();
  if (inPanel) ShowCountDown();
}

/// The device's clock gives the time at once; the server's answer, which counts, follows.
void DailyMissionViewModel::SetRemainTimeFromClock() {
  const DateTime now = TimeUtility::Now();
  // Midnight after the current day, less the current time: at 21:30 this leaves 2 hours 30
  // minutes, and at exactly midnight a full day.
  dailyMissionRemainTime = now.Date() + TimeSpan::FromDays(1) - now;
  client::Server().GetServerTime();
}

void DailyMissionViewModel::OnDestroy() {
  auto& facade = client::ClientService::Instance();
  facade.ReplyGetMissionRewardEvent.RemoveAll(this);
  facade.ReplyGetServerTimeEvent.RemoveAll(this);
  facade.ResetDailyMissionEvent.RemoveAll(this);
  // Existing is used so that a bag which is already gone is simply skipped during teardown.
  if (const auto* bag = data::BagManager::Existing())
    bag->AchivementMissionItemDictionary().CollectionChanged.RemoveAll(this);
  for (const auto& mission : achivementMissions) mission->ClearCallBack();
  for (const auto& mission : dailyMissions) mission->ClearCallBack();
}

// Each configured achievement gets a model, even when the player has no record of it yet.
// OnAchivementRecordsChanged supplies records that are added later, so this list is built once and
// not cleared.
void DailyMissionViewModel::LoadAchivementMissions() {
  const auto& owned = data::BagManager::Instance().AchivementMissionItemDictionary();
  for (const auto& [missionID, row] : data::GameDataSet::Instance().achievementMissionDataDictionary) {
    auto model = std::make_shared<AchivementItemModel>(row, owned.GetOr(missionID));
    GiveClaimCommand(*model);
    achivementMissions.Add(std::move(model));
  }
}

void DailyMissionViewModel::LoadDailyMissions() {
  // Yesterday's models would keep the red points of rewards that can no longer be claimed.
  for (const auto& mission : dailyMissions) mission->ClearCallBack();
  dailyMissions.Clear();
  const auto& owned = data::BagManager::Instance().DailyMissionItemDictionary();
  for (const auto& [missionID, row] : data::GameDataSet::Instance().dailyMissionDataDictionary) {
    const auto record = owned.GetOr(missionID);
    // Unlike achievements, a daily mission without a record is left out: the records decide which
    // of the configured missions appear today.
    if (!record) continue;
    auto model = std::make_shared<DailyMissionItemModel>(row, record);
    GiveClaimCommand(*model);
    dailyMissions.Add(std::move(model));
  }
}

template <class Model>
void DailyMissionViewModel::GiveClaimCommand(Model& model) {
  // The command is stored in the model, so capturing a shared_ptr to that model would make it own
  // itself and never be freed. The Ref is tested before use instead, since the model may have gone
  // when the daily list is rebuilt.
  const Ref<MissionItemModel> mission(&model);
  model.SetSelectCommand(MakeCommand(
      this, [this, mission] { Claim(mission); },
      [mission] { return mission && mission->MissionState() == MissionState::Completed; }));
  model.PropertyChanged.Add(this, &DailyMissionViewModel::OnMissionFlyDown);
}

void DailyMissionViewModel::SetCurrentTable(MissionTable value) {
  // Choosing the tab that is already open changes nothing and skips the refresh.
  if (SetProperty(currentTable, value)) RefreshCollectionView();
}

float DailyMissionViewModel::MissionPanelSoulCount() const {
  return static_cast<float>(data::PlayerCharacter::Instance().Soul());
}

// The view goes to the link of the open tab, whichever setter passed it on, so currentTable must
// already be right when a list view hands its view over.
void DailyMissionViewModel::AttachView(const Ref<ICollectionView>& view) {
  (currentTable == MissionTable::DailyMission ? dailyCollectionView : achivementCollectionView).Attach(view);
}

void DailyMissionViewModel::RefreshCollectionView() const {
  (currentTable == MissionTable::DailyMission ? dailyCollectionView : achivementCollectionView).Refresh();
}

// The remaining time goes down even while the box is closed; just the text waits for it to be
// open.
void DailyMissionViewModel::Tick() {
  timer.Reset();
  dailyMissionRemainTime = dailyMissionRemainTime - secondsTimeSpan;
  if (inPanel) ShowCountDown();
}

void DailyMissionViewModel::ShowCountDown() {
  // The remaining time can fall below zero if the daily reset arrives late, for the ticks do not
  // stop there. At -1 second the text still shows zero.
  SetProperty(countDown, CountdownText(std::max(dailyMissionRemainTime, TimeSpan{})), "CountDown");
}

void DailyMissionViewModel::Exit() { shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true); }

void DailyMissionViewModel::EnterMissionPanel() {
  shell::MessageBoxManager::Instance()->PendingOpen(MainMenuMissionMessageBox, shell::MessageBoxArgs{}, 0);
}

void DailyMissionViewModel::Claim(const Ref<MissionItemModel>& mission) {
  if (!mission) return;
  // The reply carries a result but no mission id, so the claimed mission is remembered here for
  // OnReplyGetMissionReward.
  currentMission = mission;
  client::Server().GetMissionReward(mission->NestData()->MissionID, mission->NestData()->MissionType);
}

void DailyMissionViewModel::OnOpened() {
  // The box opens on the daily tab, whichever tab was left open before.
  SetCurrentTable(MissionTable::DailyMission);
  SetAvatarInput(true);
  inPanel = true;
  // The text was not kept up while the box was closed, so it is set now instead of at the next
  // tick.
  ShowCountDown();
}

void DailyMissionViewModel::OnClosed() {
  SetAvatarInput(false);
  inPanel = false;
}

void DailyMissionViewModel::OnReplyGetMissionReward(server::MissionResult result) {
  // The remembered model may have been dropped by a daily reset between claim and reply; then
  // there is nothing left to report.
  if (result != server::MissionResult::Success || !currentMission) return;
  const MissionItemModel& mission = *currentMission;
  const bool isAchivement = mission.NestData()->MissionType == data::MissionType::Activity;
  if (mission.RewardType() == data::RewardType::UnlockNpc && isAchivement) {
    // The cast rests on isAchivement: missions of type Activity are taken to be
    // AchivementItemModel, so that test must stay in the condition.
    ShowUnlockedNpc(*static_cast<const AchivementItemModel&>(mission).AchivementNestData());
  }
  if (mission.RewardSoulCount() != 0) {
    platform::SendAnalytics(platform::Analytic::RewardSoulData{.Type = isAchivement ? "Achivement" : "DailyMission",
                                                               .Count = mission.RewardSoulCount()});
  }
}

void DailyMissionViewModel::ShowUnlockedNpc(const data::AchievementMissionData& row) {
  auto& boxes = *shell::MessageBoxManager::Instance();
  // The mission box is closed first, so the message opens in its place and not on top of it.
  boxes.CloseCurrentMessagebox(true);
  // The manager closes the box as it answers; closing the current box here as well would close the one below it.
  boxes.Open(shell::ScreenPanelsContainer::GeneralMessageBox,
             {.titleText = " ",
              .messageText = UnlockMessage(row.UnlockNpcID),
              .resultCallback = {this, [](shell::MessageBoxResult) {}}});
}

// The same sum as in SetRemainTimeFromClock, now with the server's time. An open box shows the
// corrected value at its next tick.
void DailyMissionViewModel::OnReplyGetServerTime(DateTime time) {
  dailyMissionRemainTime = time.Date() + TimeSpan::FromDays(1) - time;
}

void DailyMissionViewModel::OnResetDailyMission() {
  dailyMissionRemainTime = TimeSpan::FromDays(1);
  LoadDailyMissions();
  // The daily link is refreshed directly because RefreshCollectionView would reach the
  // achievements if their tab were open.
  dailyCollectionView.Refresh();
}

void DailyMissionViewModel::OnAchivementRecordsChanged(const MissionChange& change) {
  if (change.Action != NotifyCollectionChangedAction::Add) return;
  for (const auto& [missionID, record] : change.NewItems) {
    // No id is compared here: each added record is passed to every achievement model, and
    // SetMessage receives it whether or not it belongs to that mission.
    for (const auto& mission : achivementMissions) mission->SetMessage(record);
  }
}

// Models report all their property changes here, and just FlyDown becoming true matters. The soul
// count is read straight from the player's data, so bound views learn of a new value through this
// notice. The refresh then moves the claimed mission to its place at the end. The cast holds
// because GiveClaimCommand adds this listener to mission models alone.
void DailyMissionViewModel::OnMissionFlyDown(Object& sender, PropertyName name) {
  if (name != "FlyDown" || !static_cast<MissionItemModel&>(sender).FlyDown()) return;
  NotifyPropertyChanged("MissionPanelSoulCount");
  RefreshCollectionView();
}

}  // namespace screens
