#pragma once

#include "foundation/singletons.h"

namespace client {

class IServer;

enum class ServerMode { RemoteServer, LocalServer };

/// The server host. It outlives scene loads, steps the server once a frame and shuts it down at the end.
class ServerManager : public Component, public SceneSingleton<ServerManager> {
 public:
  static void Describe(Type<ServerManager>& type);

  ServerMode Mode() const { return serverMode; }

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;

  /// Runs whenever the network core has been initialised. Requests that were still queued are dropped.
  void Init();

  ServerMode serverMode = ServerMode::RemoteServer;
  std::shared_ptr<IServer> serverInstance;
};

}  // namespace client
