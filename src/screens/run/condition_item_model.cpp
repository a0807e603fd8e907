/*
 * Judges a run's counters against their targets. A condition takes its test and counter type from
 * the counter row, and its id and target from the condition row. Whether it is done is worked out
 * anew from the current progress on each call, not stored.
 */
#include "screens/run/condition_item_model.h"

#include "data/config/game_data_set.h"

namespace screens {

using data::KPICompleteFunction;

bool MeetsTarget(KPICompleteFunction function, float progress, float target) {
  switch (function) {
    case KPICompleteFunction::Less:
      return progress < target;
    case KPICompleteFunction::LessEqual:
      return progress <= target;
    case KPICompleteFunction::Greater:
      return progress > target;
    case KPICompleteFunction::GreaterEqual:
      return progress >= target;
    case KPICompleteFunction::Equal:
      // Compares the floats exactly, so a progress that steps over the target does not meet it.
      return progress == target;
    case KPICompleteFunction::NotEqual:
      return progress != target;
    case KPICompleteFunction::Always:
      return true;
    case KPICompleteFunction::Never:
      return false;
  }
  return false;
}

ConditionItemModel::ConditionItemModel(std::string id, const data::KPIConfig* config, float targetValue) {
  if (!config) return;
  conditionID = std::move(id);
  dataType = config->Type;
  maxProgress = targetValue;
  completeFunction = config->Function;
}

std::shared_ptr<ConditionItemModel> ConditionItemModel::FromRow(const data::ConditionData& row) {
  const auto config = data::GameDataSet::Instance().GetKPIConfig(row.Type);
  return std::make_shared<ConditionItemModel>(row.MissionID, config.get(), static_cast<float>(row.TargetValue));
}

void ConditionItemModel::SetCurrentDoneProgress(float value) {
  // Taken before the write, because IsDone reads the stored progress. With GreaterEqual and a
  // target of 3, going from 2 to 3 raises the event and going from 3 to 4 does not.
  const bool wasDone = IsDone();
  currentDoneProgress = value;
  if (!wasDone && IsDone()) MissionCompleteCallBack.Raise();
}

}  // namespace screens
