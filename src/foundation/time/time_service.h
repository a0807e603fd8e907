#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons.h"

namespace foundation {

/// Runs routines and delayed actions, in real time, for those who are no components.
class TimeService : public Component, public SceneSingleton<TimeService> {
 public:
  /// Once started, waits for `delay`, and for a frame at least, then calls `action` unless its owner is gone.
  static Routine CreateScheduledAction(Callback<> action, TimeSpan delay);

  RoutineHandle StartTask(Routine routine) { return StartRoutine(std::move(routine)); }
  /// Harmless for a task that has ended or never began.
  void StopTask(const RoutineHandle& task) { task.Stop(); }
  RoutineHandle Schedule(Callback<> action, TimeSpan delay) {
    return StartTask(CreateScheduledAction(std::move(action), delay));
  }
};

}  // namespace foundation
