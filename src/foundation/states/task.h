#pragma once

#include "foundation/namespaces.h"

namespace foundation {

/// One step of a sequence, such as the start-up: its controller begins it and then asks every frame how far it has
/// come.
class ITask {
 public:
  virtual ~ITask() = default;

  /// From 0 to 1.
  virtual float Progress() const = 0;
  virtual bool IsDone() const = 0;
  virtual void StartTask() = 0;
};

}  // namespace foundation
