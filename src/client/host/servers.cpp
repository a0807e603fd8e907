/*
 * Connects the client facade to the side that answers requests, and routes network messages to the
 * matching events. LocalServer queues requests for LocalServerService and reads messages into
 * ClientNetworkService, while RemoteServer sends through a proxy and reads straight into the
 * events of ClientService. Both Init methods pass on NetworkCore's current client, so the core
 * must have created it first.
 */
#include "client/host/servers.h"

#include "client/client_service.h"
#include "client/host/server_service_wrapper.h"
#include "client/network/client_network_service.h"
#include "client/network/network_core.h"
#include "client/network/server_proxies.h"
#include "server/local_server_service.h"

namespace client {
namespace {

void DispatchTo(const NetworkMessageHandlers& readers) {
  NetworkMessageHandlers& table = NetworkCore::Instance().Handlers();
  // AddHandlers throws on an id that is already present, so the readers of an earlier host have to
  // go first.
  table.ClearHandler();
  table.AddHandlers(readers);
}

/// A malformed message must not hold up the requests of this frame.
void ReadMessages() {
  Guarded(nullptr, [] { NetworkCore::Instance().GetMessage(); });
}

void CloseNetwork() { NetworkCore::Instance().Shutdown("Client Shutdown"); }

}  // namespace

void LocalServer::Init() {
  LocalServerService& rules = LocalServerService::Instance();
  rules.Init();
  serverServiceWrapper = std::make_shared<ServerServiceWrapper>(rules);
  ClientService::Instance().SetServerService(serverServiceWrapper);

  ClientNetworkService& gameServer = ClientNetworkService::Instance();
  gameServer.SetServerService(std::make_shared<ServerNetworkServiceProxy>(NetworkCore::Instance().Client()));
  DispatchTo(gameServer.Handlers());
}

void LocalServer::Update() {
  // Reading comes before draining, so a request that a listener makes in answer to a message still
  // runs in this frame.
  ReadMessages();
  if (serverServiceWrapper) serverServiceWrapper->Drain();
  LocalServerService::Instance().FlushSaves();
}

void LocalServer::Pause() { LocalServerService::Instance().FlushSaves(true); }

void LocalServer::Shutdown() {
  CloseNetwork();
  LocalServerService::Instance().EndGame();
  LocalServerService::Instance().Shutdown();
}

void RemoteServer::Init() {
  ClientService::Instance().SetServerService(std::make_shared<ServerServiceProxy>(NetworkCore::Instance().Client()));
  DispatchTo(FacadeHandlers());
}

void RemoteServer::Update() { ReadMessages(); }

void RemoteServer::Shutdown() { CloseNetwork(); }

}  // namespace client
