#pragma once

#include <memory>
#include <string>

#include "data/config/rows/mission_rows.h"
#include "data/records/progress_records.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/model/cues.h"

namespace screens {

/// A mission as the mission box lists it: its row, the player's progress, and the red points of a due reward.
class MissionItemModel : public BindableObject {
 public:
  static void Describe(Type<MissionItemModel>& type);

  /// Without a record the mission reads as untouched, and nothing is watched.
  explicit MissionItemModel(std::shared_ptr<const data::BaseMissionData> row,
                            std::shared_ptr<data::MissionItem> record = nullptr);
  ~MissionItemModel() override;

  /// Follows a record of this mission; a record of another mission is ignored.
  void SetMessage(const std::shared_ptr<data::MissionItem>& record);
  /// Stops following the record, and takes back the red points that it lit.
  void ClearCallBack();

  const std::shared_ptr<const data::BaseMissionData>& NestData() const { return nestData; }
  const std::shared_ptr<data::MissionItem>& NestMessage() const { return nestMessage; }
  data::KPIType KpiType() const { return nestData->Type; }
  const std::string& TargetDesc() const { return nestData->Description; }
  const std::string& MissionName() const { return nestData->MissionName; }
  const std::string& RewardDescription() const { return nestData->RewardDescription; }
  data::MissionState MissionState() const { return nestMessage->State(); }
  float Progress() const;
  std::string ProgressDesc() const;
  virtual int RewardSoulCount() const { return 0; }
  virtual data::RewardType RewardType() const { return data::RewardType::Soul; }
  const std::shared_ptr<ICommand>& SelectCommand() const { return selectCommand; }
  void SetSelectCommand(std::shared_ptr<ICommand> value) { SetProperty(selectCommand, std::move(value)); }
  const std::shared_ptr<BooleanEvent>& TriggerEvent() const { return triggerEvent; }
  int FlyCount() const { return 1; }
  std::string ConvertSoulIcon() const;
  bool FlyDown() const { return flyDown; }
  void SetFlyDown(bool value) { SetProperty(flyDown, value); }

 protected:
  /// Lights the red points of a followed record; the subclasses call it once their row is in place.
  void StartWatching();

 private:
  /// What the progress shows: the counter, held to the target, or one step for the tutorial.
  std::pair<int, int> ShownProgress() const;
  void OnRecordChanged();
  void RefreshRedPoint();
  void ShowRedPoints(bool due) const;

  std::shared_ptr<const data::BaseMissionData> nestData;
  std::shared_ptr<data::MissionItem> nestMessage;
  std::shared_ptr<ICommand> selectCommand;
  std::shared_ptr<BooleanEvent> triggerEvent = std::make_shared<BooleanEvent>();
  bool watching = false;
  bool flyDown = false;
};

/// An achievement: done once, for soul or for a trader who comes to the square.
class AchivementItemModel final : public MissionItemModel {
 public:
  static void Describe(Type<AchivementItemModel>& type);

  explicit AchivementItemModel(std::shared_ptr<const data::AchievementMissionData> row,
                               std::shared_ptr<data::MissionItem> record = nullptr);

  const std::shared_ptr<const data::AchievementMissionData>& AchivementNestData() const { return achivementNestData; }
  bool HasRewardDesc() const { return !achivementNestData->RewardDescription.empty(); }
  bool RewardSoul() const { return achivementNestData->SoulCount > 0; }
  int RewardSoulCount() const override { return achivementNestData->SoulCount; }
  data::RewardType RewardType() const override { return achivementNestData->RewardType; }

 private:
  std::shared_ptr<const data::AchievementMissionData> achivementNestData;
};

/// One of the day's missions.
class DailyMissionItemModel final : public MissionItemModel {
 public:
  static void Describe(Type<DailyMissionItemModel>& type);

  explicit DailyMissionItemModel(std::shared_ptr<const data::DailyMissionData> row,
                                 std::shared_ptr<data::MissionItem> record = nullptr);

  int RewardSoulCount() const override { return dailyNestData->SoulCount; }

 private:
  std::shared_ptr<const data::DailyMissionData> dailyNestData;
};

}  // namespace screens
