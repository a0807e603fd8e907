#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "foundation/namespaces.h"

namespace foundation {
class NetBuffer;
}

namespace client {

/// Reads one message, which stands just after its id and is gone once the call returns.
using NetworkMessageDelegate = std::function<void(NetBuffer&)>;

/// The reader of each message id.
class NetworkMessageHandlers {
 public:
  /// Replaces the id's handler, with a warning, if it has one.
  void RegisterHandler(uint16_t msgType, NetworkMessageDelegate handler);
  void UnregisterHandler(uint16_t msgType);
  /// Throws for an id that is here already.
  void AddHandlers(const NetworkMessageHandlers& newHandlers);
  /// Empty when the id has none.
  NetworkMessageDelegate GetHandler(uint16_t msgType) const;
  void ClearHandler() { handlers.clear(); }

 private:
  std::map<uint16_t, NetworkMessageDelegate> handlers;
};

}  // namespace client
