#pragma once

#include <memory>

#include "foundation/namespaces.h"

namespace client {

class ServerServiceWrapper;

/// What stands behind the facade, and is stepped by the ServerManager.
class IServer {
 public:
  virtual ~IServer() = default;

  virtual void Init() = 0;
  virtual void Update() = 0;
  virtual void Shutdown() = 0;
  /// The application goes to the background, where it may be ended without a word.
  virtual void Pause() {}
};

/// Queues the requests for the local rules, which pass them on when a game server is configured.
class LocalServer : public IServer {
 public:
  void Init() override;
  void Update() override;
  void Shutdown() override;
  void Pause() override;

 private:
  std::shared_ptr<ServerServiceWrapper> serverServiceWrapper;
};

/// Sends every request straight to a game server.
class RemoteServer : public IServer {
 public:
  void Init() override;
  void Update() override;
  void Shutdown() override;
};

}  // namespace client
