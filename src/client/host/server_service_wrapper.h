#pragma once

#include <deque>
#include <functional>

#include "engine/core/object.h"
#include "server/protocol/server_service.h"

namespace client {

/// Holds each request back until the host's next step, so that no answer arrives inside its own call.
class ServerServiceWrapper : public IServerService {
 public:
  explicit ServerServiceWrapper(Ref<IServerService> serverService) : serverService(std::move(serverService)) {}

  /// Runs the requests made so far, in order. Those made meanwhile wait for the next drain.
  void Drain();

  SERVER_OPERATIONS(OVERRIDE_OPERATION)

 private:
  Ref<IServerService> serverService;
  std::deque<std::function<void()>> readQueue;
  std::deque<std::function<void()>> writeQueue;
};

}  // namespace client
