#include "server/missions/objective_manager.h"

#include "data/config/rows/mission_rows.h"
#include "data/records/progress_records.h"
#include "foundation/logging/logger.h"

namespace server {
namespace {

const EngineLogger logger(typeid(Mission));

int AddToCounter(int counter, int value) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{counter} + value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

Mission::Mission(std::shared_ptr<data::IMissionMessage> message, const data::KPIConfig& counter, int targetValue)
    : message(std::move(message)),
      type(counter.Type),
      valueOperation(counter.Operation),
      completeFunction(counter.Function),
      targetValue(targetValue) {}

void Mission::ReceiveEvent(data::KPIType eventType, int value) {
  if (eventType != type) return;
  const int current = message->CurrentValue();
  switch (valueOperation) {
    using enum data::KPIValueOperation;
    case Add:
      return message->SetCurrentValue(AddToCounter(current, value));
    case Overwrite:
      return message->SetCurrentValue(value);
    case OverTop:
      return message->SetCurrentValue(std::max(current, value));
  }
}

bool Mission::Completed() const {
  const int current = message->CurrentValue();
  switch (completeFunction) {
    using enum data::KPICompleteFunction;
    case Never:
      return false;
    case Less:
      return current < targetValue;
    case LessEqual:
      return current <= targetValue;
    case Greater:
      return current > targetValue;
    case GreaterEqual:
      return current >= targetValue;
    case Equal:
      return current == targetValue;
    case NotEqual:
      return current != targetValue;
    case Always:
      return true;
  }
  logger.Error("Unsupported function {0}", completeFunction);
  return false;
}

void Mission::OnComplete() {
  if (message->State() != data::MissionState::Uncompleted) logger.Warn("Invalid mission state {0}", message->State());
  message->SetState(data::MissionState::Completed);
  logger.Info("Mission {0} completed", message->MissionID());
}

void ObjectiveManager::RemoveObjective(const data::IMissionMessage& tag) {
  std::erase_if(objectiveList, [&](const Mission& mission) { return &mission.Tag() == &tag; });
}

void ObjectiveManager::PostEvent(data::KPIType type, int value) {
  std::vector<Mission> completed;
  for (Mission& mission : objectiveList) {
    mission.ReceiveEvent(type, value);
    if (mission.Completed()) completed.push_back(mission);
  }
  for (Mission& mission : completed) {
    RemoveObjective(mission.Tag());
    mission.OnComplete();
  }
  if (!completed.empty()) ObjectiveStateChanged.Raise();
}

}  // namespace server
