#include "client/host/servers.h"

#include "client/client_service.h"
#include "client/host/server_service_wrapper.h"
#include "server/local_server_service.h"

namespace client {

void LocalServer::Init() {
  LocalServerService& rules = LocalServerService::Instance();
  rules.Init();
  serverServiceWrapper = std::make_shared<ServerServiceWrapper>(rules);
  ClientService::Instance().SetServerService(serverServiceWrapper);
  // UNWIRED(ClientNetworkService): give it a ServerNetworkServiceProxy, and load its readers into the network core.
}

void LocalServer::Update() {
  // UNWIRED(NetworkCore): GetMessage.
  if (serverServiceWrapper) serverServiceWrapper->Drain();
  LocalServerService::Instance().FlushSaves();
}

void LocalServer::Shutdown() {
  // UNWIRED(NetworkCore): Shutdown("Client Shutdown").
  LocalServerService::Instance().EndGame();
  LocalServerService::Instance().Shutdown();
}

void RemoteServer::Init() {
  // UNWIRED(ServerServiceProxy): install one as the facade's service, and load the facade's readers into the core.
}

void RemoteServer::Update() {
  // UNWIRED(NetworkCore): GetMessage.
}

void RemoteServer::Shutdown() {
  // UNWIRED(NetworkCore): Shutdown("Client Shutdown").
}

}  // namespace client
