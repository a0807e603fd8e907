#pragma once

#include <memory>
#include <vector>

#include "data/config/mission_enums.h"
#include "engine/core/event.h"
#include "foundation/namespaces.h"

namespace data {
class IMissionMessage;
struct KPIConfig;
}  // namespace data

namespace server {

/// The live objective of an open mission: it keeps the mission's record up to date and knows when it is done.
class Mission {
 public:
  Mission(std::shared_ptr<data::IMissionMessage> message, const data::KPIConfig& counter, int targetValue);

  const data::IMissionMessage& Tag() const { return *message; }
  void ReceiveEvent(data::KPIType eventType, int value);
  bool Completed() const;
  void OnComplete();

 private:
  std::shared_ptr<data::IMissionMessage> message;
  data::KPIType type;
  data::KPIValueOperation valueOperation;
  data::KPICompleteFunction completeFunction;
  int targetValue;
};

/// Passes each reported value to the open missions, and retires those that it completes.
class ObjectiveManager {
 public:
  void Reset() { objectiveList.clear(); }
  void AddObjective(Mission mission) { objectiveList.push_back(std::move(mission)); }
  /// Removes the objective of that record, if it has one.
  void RemoveObjective(const data::IMissionMessage& tag);
  void PostEvent(data::KPIType type, int value);

  /// Raised once for a post that completed any mission.
  Event<> ObjectiveStateChanged;

 private:
  std::vector<Mission> objectiveList;
};

}  // namespace server
