#pragma once

#include "engine/core/callback.h"
#include "engine/scene/routine.h"
#include "foundation/namespaces.h"

namespace client {

/// One pending time-out, in real time. It no longer counts as pending when its action runs.
class Timeout : public Object {
 public:
  /// Replaces the pending one.
  void Start(float seconds, Callback<> action);
  void Stop();
  bool IsPending() const { return task.IsRunning(); }

 private:
  RoutineHandle task;
};

}  // namespace client
