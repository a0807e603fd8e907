/*
 * Turns one mission row and the player's record of it into bindable values, and keeps the
 * mission's red points in step with the record's state. Construction subscribes to a supplied
 * record; the subclass constructors then call StartWatching, since the base cannot yet reach their
 * reward. Later record changes go through OnRecordChanged, which notifies the bindings and then
 * refreshes the red points. SetMessage swaps the record, and ClearCallBack, also run by the
 * destructor, ends the subscription and puts the points out.
 */
#include "screens/meta/missions/mission_item_model.h"

#include <fmt/format.h>

#include "data/mirrors/player_character.h"
#include "data/red_points/red_point_utility.h"

namespace screens {
namespace {

using data::BaseNodeType;
using data::MissionState;

// A record holding just the mission ID keeps nestMessage non-null, so the getters need no check
// for a missing one.
std::shared_ptr<data::MissionItem> FreshRecord(int missionID) {
  auto record = std::make_shared<data::MissionItem>();
  record->SetMissionID(missionID);
  return record;
}

}  // namespace

REGISTER_TYPE(MissionItemModel, BindableObject);
REGISTER_TYPE(AchivementItemModel, MissionItemModel);
REGISTER_TYPE(DailyMissionItemModel, MissionItemModel);

void MissionItemModel::Describe(Type<MissionItemModel>& type) {
  using T = MissionItemModel;
  type.Getters<&T::NestData, &T::NestMessage, &T::KpiType, &T::TargetDesc, &T::MissionName, &T::RewardDescription,
               &T::MissionState, &T::Progress, &T::ProgressDesc, &T::RewardSoulCount, &T::RewardType, &T::SelectCommand,
               &T::TriggerEvent, &T::FlyCount, &T::ConvertSoulIcon, &T::FlyDown>();
  type.Setters<&T::SetFlyDown>();
}

void AchivementItemModel::Describe(Type<AchivementItemModel>& type) {
  using T = AchivementItemModel;
  type.Getters<&T::AchivementNestData, &T::HasRewardDesc, &T::RewardSoul>();
}

void DailyMissionItemModel::Describe(Type<DailyMissionItemModel>&) {}

MissionItemModel::MissionItemModel(std::shared_ptr<const data::BaseMissionData> row,
                                   std::shared_ptr<data::MissionItem> record)
    : nestData(std::move(row)) {
  if (!record) {
    nestMessage = FreshRecord(nestData->MissionID);
    return;
  }
  // The red points wait for StartWatching: RewardSoulCount is virtual and would still answer with
  // the base's 0 here.
  nestMessage = std::move(record);
  nestMessage->PropertyChanged.Add(this, &MissionItemModel::OnRecordChanged);
  watching = true;
}

MissionItemModel::~MissionItemModel() { ClearCallBack(); }

void MissionItemModel::SetMessage(const std::shared_ptr<data::MissionItem>& record) {
  if (!record || record->MissionID() != nestData->MissionID) return;
  // Must run while nestMessage is still the old record; after the assignment RemoveAll would reach
  // the new one instead.
  ClearCallBack();
  nestMessage = record;
  nestMessage->PropertyChanged.Add(this, &MissionItemModel::OnRecordChanged);
  watching = true;
  // The new record may already be completed, so its state is shown now rather than at its next
  // change.
  OnRecordChanged();
}

void MissionItemModel::ClearCallBack() {
  // Makes a repeated call do nothing, such as the destructor's after an explicit one.
  if (!watching) return;
  nestMessage->PropertyChanged.RemoveAll(this);
  watching = false;
  ShowRedPoints(false);
}

std::pair<int, int> MissionItemModel::ShownProgress() const {
  // The tutorial ignores the counter: it reads 0/1 while Uncompleted and 1/1 afterwards.
  if (KpiType() == data::KPIType::FinishTutorial) return {MissionState() == MissionState::Uncompleted ? 0 : 1, 1};
  // A counter of 7 against a target of 5 gives 5/5, and so a Progress of 1.0.
  return {std::min(nestMessage->CurrentValue(), nestData->TargetValue), nestData->TargetValue};
}

float MissionItemModel::Progress() const {
  const auto [done, target] = ShownProgress();
  // A target of 0 counts as full, which avoids dividing by zero. The casts keep 2 of 5 at 0.4
  // instead of 0.
  return target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 1.0f;
}

std::string MissionItemModel::ProgressDesc() const {
  const auto [done, target] = ShownProgress();
  return fmt::format("{0}/{1}", done, target);
}

std::string MissionItemModel::ConvertSoulIcon() const {
  return data::PlayerCharacter::ConvertCurrenyTypeToIconName(data::CurrencyType::Soul);
}

void MissionItemModel::StartWatching() {
  if (watching) RefreshRedPoint();
}

void MissionItemModel::OnRecordChanged() {
  NotifyAllPropertiesChanged();
  RefreshRedPoint();
}

void MissionItemModel::RefreshRedPoint() {
  switch (MissionState()) {
    case MissionState::Completed:
      return ShowRedPoints(true);
    case MissionState::Claimed:
      ShowRedPoints(false);
      // The amount comes from the subclass; a claimed mission that pays no soul raises no cue.
      if (RewardSoulCount() > 0) triggerEvent->Invoke(true);
      return;
    case MissionState::Uncompleted:
      return;
  }
}

// The model passes itself as the item, so the points have to be put out by the same object that
// lit them.
void MissionItemModel::ShowRedPoints(bool due) const {
  data::RedPointUtility::SetItem(BaseNodeType::MainMenuMissionItem, this, due);
  if (nestData->MissionType == data::MissionType::Daily) {
    data::RedPointUtility::SetItem(BaseNodeType::DailyMissionItem, this, due);
  } else if (nestData->MissionType == data::MissionType::Activity) {
    data::RedPointUtility::SetItem(BaseNodeType::AchivementItem, this, due);
  }
}

// The base gets a copy of row because it is initialised before the member that moves from it.
// StartWatching comes last, when RewardSoulCount can read achivementNestData.
AchivementItemModel::AchivementItemModel(std::shared_ptr<const data::AchievementMissionData> row,
                                         std::shared_ptr<data::MissionItem> record)
    : MissionItemModel(row, std::move(record)), achivementNestData(std::move(row)) {
  StartWatching();
}

DailyMissionItemModel::DailyMissionItemModel(std::shared_ptr<const data::DailyMissionData> row,
                                             std::shared_ptr<data::MissionItem> record)
    : MissionItemModel(row, std::move(record)), dailyNestData(std::move(row)) {
  // By now dailyNestData is set, which the RewardSoulCount override reads for a claimed record.
  StartWatching();
}

}  // namespace screens
