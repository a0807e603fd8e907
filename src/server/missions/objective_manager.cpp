/*
 * Applies reported values to mission records and completes those that pass their test. PostEvent
 * drives it: each objective takes the value if the type matches and is then tested, and
 * completions are handled only after the whole list has been walked. The records are shared with
 * whoever made the objectives, so counters and states change there at once.
 */
#include "server/missions/objective_manager.h"

#include "data/config/rows/mission_rows.h"
#include "data/records/progress_records.h"
#include "foundation/logging/logger.h"

namespace server {
namespace {

const EngineLogger logger(typeid(Mission));

// Summed in 64 bits and held between 0 and the int maximum: 3 and -5 give 0, and 2147483647 and 1
// stay at 2147483647.
int AddToCounter(int counter, int value) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{counter} + value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

CountedObjective::CountedObjective(std::shared_ptr<data::IMissionMessage> message, const data::KPIConfig& counter)
    : message(std::move(message)),
      type(counter.Type),
      valueOperation(counter.Operation),
      completeFunction(counter.Function) {}

void CountedObjective::ReceiveEvent(data::KPIType eventType, int value) {
  if (eventType != type) return;
  const int current = message->CurrentValue();
  switch (valueOperation) {
    using enum data::KPIValueOperation;
    case Add:
      return message->SetCurrentValue(AddToCounter(current, value));
    case Overwrite:
      return message->SetCurrentValue(value);
    // Keeps the highest value: a 7 stays after a report of 5, and becomes 9 after a report of 9.
    case OverTop:
      return message->SetCurrentValue(std::max(current, value));
  }
}

bool CountedObjective::Reaches(int64_t target) const {
  const int64_t current = message->CurrentValue();
  switch (completeFunction) {
    using enum data::KPICompleteFunction;
    case Never:
      return false;
    case Less:
      return current < target;
    case LessEqual:
      return current <= target;
    case Greater:
      return current > target;
    case GreaterEqual:
      return current >= target;
    case Equal:
      return current == target;
    case NotEqual:
      return current != target;
    case Always:
      return true;
  }
  logger.Error("Unsupported function {0}", completeFunction);
  return false;
}

void CountedObjective::MarkCompleted() {
  if (message->State() != data::MissionState::Uncompleted) logger.Warn("Invalid mission state {0}", message->State());
  message->SetState(data::MissionState::Completed);
}

Mission::Mission(std::shared_ptr<data::IMissionMessage> message, const data::KPIConfig& counter, int targetValue)
    : CountedObjective(std::move(message), counter), targetValue(targetValue) {}

// The record is marked before the event is raised, so listeners already find it Completed.
void Mission::OnComplete() {
  MarkCompleted();
  MissionCompleted.Raise();
  logger.Info("Mission {0} completed", message->MissionID());
}

LevelMission::LevelMission(std::shared_ptr<data::IMissionMessage> message, const data::KPIConfig& counter,
                           int64_t maxTargetValue, int64_t currentTargetValue)
    : CountedObjective(std::move(message), counter),
      CurrentTargetValue(currentTargetValue),
      maxTargetValue(maxTargetValue) {}

// Marks the same record as the final completion does, but the objective stays in the manager's
// list and goes on receiving values.
void LevelMission::OnCurrentComplete() {
  MarkCompleted();
  CurrentLevelMissionCompleted.Raise();
}

void LevelMission::OnComplete() {
  MarkCompleted();
  MissionCompleted.Raise();
  logger.Info("Mission {0} completed", message->MissionID());
}

void ObjectiveManager::RemoveObjective(const data::IMissionMessage& tag) {
  // Compares addresses, not mission ids, so an equal copy of the record matches nothing.
  std::erase_if(objectiveList, [&](const auto& objective) { return &objective->Tag() == &tag; });
}

std::shared_ptr<IObjective> ObjectiveManager::FindWithTag(const data::IMissionMessage& tag) const {
  const auto found =
      std::ranges::find_if(objectiveList, [&](const auto& objective) { return &objective->Tag() == &tag; });
  return found == objectiveList.end() ? nullptr : *found;
}

void ObjectiveManager::PostEvent(data::KPIType type, int value) {
  std::vector<std::shared_ptr<IObjective>> completed;
  std::vector<std::shared_ptr<IObjective>> levelCompleted;
  // Walks a copy, so that a list changed while values are being applied does not upset the loop.
  for (const auto& objective : std::vector(objectiveList)) {
    objective->ReceiveEvent(type, value);
    if (objective->Completed()) completed.push_back(objective);
    // Null for a plain Mission, which has no levels.
    const auto* level = dynamic_cast<ILevelObjective*>(objective.get());
    if (level && level->CurrentLevelCompleted()) levelCompleted.push_back(objective);
  }
  for (const auto& objective : levelCompleted) dynamic_cast<ILevelObjective&>(*objective).OnCurrentComplete();
  // A post that completes only levels ends here, without raising ObjectiveStateChanged.
  if (completed.empty()) return;
  // Removed before any OnComplete runs, so a value posted by a listener cannot complete the same
  // objective again. The local vector keeps the objectives alive meanwhile.
  for (const auto& objective : completed) RemoveObjective(objective->Tag());
  for (const auto& objective : completed) objective->OnComplete();
  ObjectiveStateChanged.Raise();
}

}  // namespace server
