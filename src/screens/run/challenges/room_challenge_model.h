#pragma once

#include <string>
#include <vector>

#include "data/config/item_values.h"
#include "data/config/mission_enums.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"

namespace data {
struct RoomChallengeItemData;
}

namespace screens {

/// One mission of a room's challenge, and how far the fight has gone with it.
class RoomChallengeModel : public BindableObject {
 public:
  static void Describe(Type<RoomChallengeModel>& type);

  RoomChallengeModel() = default;
  explicit RoomChallengeModel(const data::RoomChallengeItemData& row);

  data::KPIType DataType() const { return dataType; }
  const std::string& TaskName() const { return taskName; }
  const std::string& IconName() const { return iconName; }
  bool IsDone() const { return isDone; }
  void SetIsDone(bool value);
  /// By the test of its counter row, on the progress as it is now.
  bool MeetsTarget() const;
  bool IsFail() const { return isFail; }
  void SetIsFail(bool value) { SetProperty(isFail, value); }
  float CurrentDoneProgress() const { return currentDoneProgress; }
  /// Tests the target and rewrites the progress text.
  void SetCurrentDoneProgress(float value);
  float MaxProgress() const { return maxProgress; }
  void SetMaxProgress(float value);
  /// How much of the target has been reached, from 0 to 1.
  float DoneRatio() const { return doneRatio; }
  /// The row's target, and the progress made towards it so far.
  int TargetValue() const { return targetValue; }
  float TotalProgress() const { return totalProgress; }
  bool ShouldDisplay() const { return shouldDisplay; }
  const std::string& Description() const { return description; }
  const std::string& ProgressDesc() const { return progressDesc; }
  const std::string& TaskIconName() const { return taskIconName; }
  const AnimatorTrigger& FxPlayEvent() const { return fxPlayEvent; }
  const std::vector<data::Reward>& Rewards() const { return rewards; }

 private:
  void SetDescription(std::string value) { SetProperty(description, std::move(value), "Description"); }
  /// Green once met, red otherwise, written into the row's description.
  void ShowProgress();
  void MeasureProgress();
  void SetProgressDesc(std::string value) { SetProperty(progressDesc, std::move(value), "ProgressDesc"); }

  data::KPIType dataType = data::KPIType::UseFirearm;
  data::KPICompleteFunction completeFunction = data::KPICompleteFunction::Never;
  std::vector<data::Reward> rewards;
  std::string taskName, iconName;
  bool isDone = false;
  bool isFail = false;
  float doneRatio = 0;
  float currentDoneProgress = 0;
  float maxProgress = 0;
  bool shouldDisplay = true;
  std::string description, progressDesc;
  /// The row's description, into which the progress is written.
  std::string formater;
  std::string taskIconName;
  int targetValue = 0;
  float totalProgress = 0;
  AnimatorTrigger fxPlayEvent;
};

}  // namespace screens
