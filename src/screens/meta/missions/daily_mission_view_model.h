#pragma once

#include <memory>
#include <string>

#include "data/records/progress_records.h"
#include "engine/core/date_time.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/collections/observable_dictionary.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/singletons.h"
#include "foundation/time/timer.h"
#include "screens/meta/missions/mission_item_model.h"
#include "server/protocol/results.h"

namespace screens {

/// The mission box of the square: the achievements and the day's missions on two tabs, the time to the next day's
/// missions, and the claim of a finished one's reward.
class DailyMissionViewModel : public BindableBehaviour, public SceneSingleton<DailyMissionViewModel> {
 public:
  enum class MissionTable { Achivement, DailyMission };

  static void Describe(Type<DailyMissionViewModel>& type);

  MissionTable CurrentTable() const { return currentTable; }
  void SetCurrentTable(MissionTable value);
  const ObservableList<std::shared_ptr<AchivementItemModel>>& AchivementMissions() const { return achivementMissions; }
  const ObservableList<std::shared_ptr<DailyMissionItemModel>>& DailyMissions() const { return dailyMissions; }
  /// A list view hands its view over while its own tab is the open one.
  void SetAchivementCollectionView(const Ref<ICollectionView>& view) { AttachView(view); }
  void SetDailyCollectionView(const Ref<ICollectionView>& view) { AttachView(view); }
  const std::string& CountDown() const { return countDown; }
  float MissionPanelSoulCount() const;
  TimeSpan RemainTime() const { return dailyMissionRemainTime; }

  /// Completed first, then open, then claimed; each by mission id.
  static int CompareMissions(const MissionItemModel& a, const MissionItemModel& b);

 private:
  using MissionChange = ObservableDictionary<int, std::shared_ptr<data::MissionItem>>::Change;

  void OnStart() override;
  void OnPhysicsStep() override;
  /// The clock went on while the game was in the background, and the countdown did not.
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void LoadAchivementMissions();
  void LoadDailyMissions();
  template <class Model>
  void GiveClaimCommand(Model& model);
  void AttachView(const Ref<ICollectionView>& view);
  void RefreshCollectionView() const;
  void Tick();
  void ShowCountDown();

  void SelectAchivementTable() { SetCurrentTable(MissionTable::Achivement); }
  bool CanSelectAchivementTable() const { return currentTable != MissionTable::Achivement; }
  void SelectDailyMissionTable() { SetCurrentTable(MissionTable::DailyMission); }
  bool CanSelectDailyMissionTable() const { return currentTable != MissionTable::DailyMission; }
  void Exit();
  void EnterMissionPanel();
  void Claim(const Ref<MissionItemModel>& mission);
  void OnOpened();
  void OnClosed();

  void OnReplyGetMissionReward(server::MissionResult result);
  void SetRemainTimeFromClock();
  void OnReplyGetServerTime(DateTime time);
  void OnResetDailyMission();
  void OnAchivementRecordsChanged(const MissionChange& change);
  void OnMissionFlyDown(Object& sender, PropertyName name);
  void ShowUnlockedNpc(const data::AchievementMissionData& row);

  TimeSpan dailyMissionRemainTime;
  TimeSpan secondsTimeSpan = TimeSpan::FromSeconds(1);
  Timer timer{1, true};
  bool inPanel = false;
  Ref<MissionItemModel> currentMission;
  MissionTable currentTable = MissionTable::DailyMission;
  ObservableList<std::shared_ptr<AchivementItemModel>> achivementMissions;
  ObservableList<std::shared_ptr<DailyMissionItemModel>> dailyMissions;
  CollectionViewLink<MissionItemModel> achivementCollectionView{
      nullptr, {this, [](MissionItemModel& a, MissionItemModel& b) { return CompareMissions(a, b); }}};
  CollectionViewLink<MissionItemModel> dailyCollectionView{
      nullptr, {this, [](MissionItemModel& a, MissionItemModel& b) { return CompareMissions(a, b); }}};
  std::string countDown;
};

}  // namespace screens
