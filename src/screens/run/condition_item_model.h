#pragma once

#include <memory>
#include <string>

#include "data/config/mission_enums.h"
#include "engine/core/event.h"
#include "foundation/namespaces.h"

namespace data {
struct ConditionData;
struct KPIConfig;
}  // namespace data

namespace screens {

/// Whether `progress` meets `target` by the test of a counter's row.
bool MeetsTarget(data::KPICompleteFunction function, float progress, float target);

/// One target within a run, followed from the run's reports: an ending's condition or a dweller's mission.
class ConditionItemModel {
 public:
  ConditionItemModel() = default;
  /// Without a counter row the condition keeps no id, no target and never completes.
  ConditionItemModel(std::string conditionID, const data::KPIConfig* config, float targetValue);
  /// From a condition row and the counter row of its type.
  static std::shared_ptr<ConditionItemModel> FromRow(const data::ConditionData& row);

  float CurrentDoneProgress() const { return currentDoneProgress; }
  /// Announces the completion when the condition becomes done, again after it fell back below the target.
  void SetCurrentDoneProgress(float value);
  float MaxProgress() const { return maxProgress; }
  bool IsDone() const { return MeetsTarget(completeFunction, currentDoneProgress, maxProgress); }
  data::KPIType DataType() const { return dataType; }
  const std::string& ConditionID() const { return conditionID; }

  Event<> MissionCompleteCallBack;

 private:
  float currentDoneProgress = 0;
  data::KPIType dataType = data::KPIType::UseFirearm;
  data::KPICompleteFunction completeFunction = data::KPICompleteFunction::Never;
  std::string conditionID;
  float maxProgress = 0;
};

}  // namespace screens
