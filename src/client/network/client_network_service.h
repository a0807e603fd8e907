#pragma once

#include <memory>

#include "client/client_service.h"
#include "client/network/network_message_handlers.h"
#include "server/protocol/online_operations.h"

namespace client {

/// The game's end of a game server's protocol: the way to ask it, and an event for all that it may send. Screens
/// listen to ClientService instead, to which the local rules link most of these.
class ClientNetworkService : public Service<ClientNetworkService> {
 public:
  ClientNetworkService();
  ~ClientNetworkService();

  /// Throws until the server host has installed one.
  IServerNetworkService& ServerService() const;
  void SetServerService(std::shared_ptr<IServerNetworkService> service) { serverService = std::move(service); }

  /// A reader for each event, for the network core to dispatch to.
  const NetworkMessageHandlers& Handlers() const { return handlers; }

  NETWORK_ANSWERS(DECLARE_ANSWER_EVENT)

 private:
  void RegisterHandlers();

  NetworkMessageHandlers handlers;
  std::shared_ptr<IServerNetworkService> serverService;
};

/// The same readers for the events of ClientService, for a host that has no local rules to link them.
NetworkMessageHandlers FacadeHandlers();

}  // namespace client
