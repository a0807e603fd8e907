/*
 * Builds the tables that lead from a message id to a reader, which raises the matching event.
 * ClientNetworkService fills its own once, on construction, while FacadeHandlers makes a new table
 * for the events of ClientService on each call.
 */
#include "client/network/client_network_service.h"

#include "client/network/message_fields.h"

namespace client {

ClientNetworkService::ClientNetworkService() { RegisterHandlers(); }
ClientNetworkService::~ClientNetworkService() = default;

IServerNetworkService& ClientNetworkService::ServerService() const {
  if (!serverService) throw std::logic_error("The game server was asked before the server host was initialised");
  return *serverService;
}

void ClientNetworkService::RegisterHandlers() {
#define REGISTER_READER(Name, id, parameters) handlers.RegisterHandler(id, ReaderFor(id, Name##Event));
  NETWORK_ANSWERS(REGISTER_READER)
#undef REGISTER_READER
}

NetworkMessageHandlers FacadeHandlers() {
  // The readers hold references to these events, so the facade must outlive the returned table.
  const ClientService& facade = ClientService::Instance();
  NetworkMessageHandlers handlers;
#define REGISTER_READER(Name, id, parameters) handlers.RegisterHandler(id, ReaderFor(id, facade.Name##Event));
  SERVER_ANSWERS(REGISTER_READER)
#undef REGISTER_READER
  return handlers;
}

}  // namespace client
