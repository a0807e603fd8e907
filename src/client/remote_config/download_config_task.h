#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/states/task.h"

namespace engine {
class Download;
}

namespace client {

/// The start-up step that fetches the remote configuration, and shows the operator's notice when it is due. Whatever
/// goes wrong, the configuration in force stays and the start-up goes on.
class DownloadConfigTask : public Component, public ITask {
 public:
  static void Describe(Type<DownloadConfigTask>& type);

  float Progress() const override { return done ? 1 : 0; }
  bool IsDone() const override { return done; }
  void StartTask() override;

 private:
  Routine DownloadConfig(std::string address);
  Routine ShowNotice();

  /// Below the content server's address.
  std::string configUri = "config/serverConfig.json";
  float timeoutSeconds = 8;
  bool done = false;
};

}  // namespace client
