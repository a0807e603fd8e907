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

/// What the objective manager asks of a live objective.
class IObjective {
 public:
  virtual ~IObjective() = default;

  /// The record that the objective keeps up to date; objectives are found by it.
  virtual const data::IMissionMessage& Tag() const = 0;
  virtual bool Completed() const = 0;
  virtual void ReceiveEvent(data::KPIType eventType, int value) = 0;
  virtual void OnComplete() = 0;
};

/// An objective with a step on the way to its end, such as one level of a longer count.
class ILevelObjective {
 public:
  virtual ~ILevelObjective() = default;

  virtual bool CurrentLevelCompleted() const = 0;
  virtual void OnCurrentComplete() = 0;
};

/// A counter over one kind of reported value, kept in a mission's record.
class CountedObjective : public IObjective {
 public:
  const data::IMissionMessage& Tag() const override { return *message; }
  void ReceiveEvent(data::KPIType eventType, int value) override;

  /// Raised once the objective is done.
  Event<> MissionCompleted;

 protected:
  CountedObjective(std::shared_ptr<data::IMissionMessage> message, const data::KPIConfig& counter);

  /// Whether the counter passes the test against `target`.
  bool Reaches(int64_t target) const;
  /// Marks the record completed, with a warning when it was not open.
  void MarkCompleted();

  std::shared_ptr<data::IMissionMessage> message;

 private:
  data::KPIType type;
  data::KPIValueOperation valueOperation;
  data::KPICompleteFunction completeFunction;
};

/// The live objective of an open mission: it keeps the mission's record up to date and knows when it is done.
class Mission final : public CountedObjective {
 public:
  Mission(std::shared_ptr<data::IMissionMessage> message, const data::KPIConfig& counter, int targetValue);

  bool Completed() const override { return Reaches(targetValue); }
  void OnComplete() override;

 private:
  int targetValue;
};

/// A mission counted in two steps: it completes a level at the current target and ends at the highest one.
class LevelMission final : public CountedObjective, public ILevelObjective {
 public:
  LevelMission(std::shared_ptr<data::IMissionMessage> message, const data::KPIConfig& counter, int64_t maxTargetValue,
               int64_t currentTargetValue);

  bool CurrentLevelCompleted() const override { return Reaches(CurrentTargetValue); }
  void OnCurrentComplete() override;
  bool Completed() const override { return Reaches(maxTargetValue); }
  void OnComplete() override;

  /// Raised when the current level's target is reached.
  Event<> CurrentLevelMissionCompleted;
  int64_t CurrentTargetValue;

 private:
  int64_t maxTargetValue;
};

/// Passes each reported value to the open missions, and retires those that it completes.
class ObjectiveManager {
 public:
  void Reset() { objectiveList.clear(); }
  void AddObjective(Mission mission) { AddObjective(std::make_shared<Mission>(std::move(mission))); }
  void AddObjective(std::shared_ptr<IObjective> objective) { objectiveList.push_back(std::move(objective)); }
  /// Removes the objective of that record, if it has one.
  void RemoveObjective(const data::IMissionMessage& tag);
  /// The first objective of that record, or null.
  std::shared_ptr<IObjective> FindWithTag(const data::IMissionMessage& tag) const;
  void PostEvent(data::KPIType type, int value);

  /// Raised once for a post that completed any mission.
  Event<> ObjectiveStateChanged;

 private:
  std::vector<std::shared_ptr<IObjective>> objectiveList;
};

}  // namespace server
