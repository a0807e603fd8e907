/*
 * Turns each server operation into a queued closure that Drain later runs against the wrapped
 * service.
 */
#include "client/host/server_service_wrapper.h"

namespace client {

void ServerServiceWrapper::Drain() {
  std::swap(readQueue, writeQueue);
  for (; !readQueue.empty(); readQueue.pop_front()) Guarded(nullptr, readQueue.front());
}

// Arguments are captured by value, since the caller's parameters are gone by then.
#define ENQUEUE(Name, id, parameters, arguments)                        \
  void ServerServiceWrapper::Name parameters {                          \
    writeQueue.push_back([=, this] { serverService->Name arguments; }); \
  }
SERVER_OPERATIONS(ENQUEUE)

}  // namespace client
