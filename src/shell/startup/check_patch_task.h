#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/states/task.h"

namespace shell {

/// Opens the content bundles: the content server's when it offers this build's patch, else the shipped ones.
class CheckPatchTask : public Component, public ITask {
 public:
  static void Describe(Type<CheckPatchTask>& type);

  float Progress() const override { return isDone ? 1 : 0; }
  bool IsDone() const override { return isDone; }
  void StartTask() override { StartRoutine(OpenBundles()); }

 private:
  Routine OpenBundles();
  Routine TryAddress(std::string address);
  std::optional<std::string> PatchAddress() const;
  void Trace(std::string_view line) const;

  /// The bundles' folder on the content server.
  std::string bundleUri;
  int currentPatchVersion = 100;
  std::string messageBoxName;
  bool enableDebug = false;

  bool isDone = false;
};

}  // namespace shell
