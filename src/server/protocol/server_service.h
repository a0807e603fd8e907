#pragma once

#include "server/protocol/operations.h"

namespace server {

/// Everything that can be asked of the meta-game; see operations.h for the list. No call returns anything or runs at
/// once: its answer is an event of ClientService, on a later frame, after the pushes of what it changed.
class IServerService {
 public:
  virtual ~IServerService() = default;

#define DECLARE(Name, id, parameters, arguments) virtual void Name parameters = 0;
  SERVER_OPERATIONS(DECLARE)
#undef DECLARE
};

}  // namespace server

/// For the classes that implement it: `SERVER_OPERATIONS(OVERRIDE_OPERATION)`.
#define OVERRIDE_OPERATION(Name, id, parameters, arguments) void Name parameters override;
