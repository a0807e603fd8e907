/*
 * Hands callers the installed server service, and throws std::logic_error while none is set, so
 * that an early request never dereferences null.
 */
#include "client/client_service.h"

namespace client {

ClientService::ClientService() = default;
ClientService::~ClientService() = default;

IServerService& ClientService::ServerService() const {
  if (!serverService) throw std::logic_error("A request was made before the server host was initialised");
  return *serverService;
}

IServerService& Server() { return ClientService::Instance().ServerService(); }

}  // namespace client
