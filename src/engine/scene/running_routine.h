#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// A started routine, with the routines that it is waiting in.
class RunningRoutine {
 public:
  /// A delayed call is a routine that deactivation does not end.
  enum class Kind { Routine, DelayedCall };

  RunningRoutine(Component& owner, Routine routine, Kind kind);

  bool IsRunning() const;
  void Stop() { stopped = true; }
  void Fail(const std::exception& error);
  /// Runs up to the next wait.
  void Resume();
  bool IsDue(bool atEndOfFrame) const;

 private:
  uint32_t OwnersEpoch() const;
  void Await(Wait next);

  Ref<Component> owner;
  Kind kind;
  uint32_t epoch;
  bool stopped = false;
  /// The innermost is last.
  std::vector<std::unique_ptr<Routine>> stack;
  Wait wait;
  int waitFrame = 0;
  double deadline = 0;
};

}  // namespace engine
