#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/states/task.h"

namespace shell {

/// Stops the start-up before a save that a newer build has written, which this one would ruin.
class VerifyGameDoc : public Component, public ITask {
 public:
  static void Describe(Type<VerifyGameDoc>& type);
  /// Part by part, as numbers where both are numbers: "1.0.10" is newer than "1.0.2".
  static bool IsNewer(std::string_view version, std::string_view other);

  float Progress() const override { return done ? 1 : 0; }
  bool IsDone() const override { return done; }
  void StartTask() override;

 private:
  std::string messageBoxName;
  bool done = false;
};

}  // namespace shell
