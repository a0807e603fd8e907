/*
 * Creates the server host that serverMode selects and drives it from the engine's callbacks.
 * OnWake only subscribes to NetworkCore, so serverInstance stays null until Initialized is first
 * raised, and the frame, pause and quit callbacks check for that.
 */
#include "client/host/server_manager.h"

#include "client/host/servers.h"
#include "client/network/network_core.h"

namespace client {

REGISTER_TYPE(ServerManager, Component);

void ServerManager::Describe(Type<ServerManager>& type) { type.Fields<&ServerManager::serverMode>(); }

// Both kinds of host take NetworkCore's current client in their own Init, so a network that is
// initialised again needs a new host here.
void ServerManager::Init() {
  switch (serverMode) {
    case ServerMode::LocalServer:
      serverInstance = std::make_shared<LocalServer>();
      break;
    case ServerMode::RemoteServer:
      serverInstance = std::make_shared<RemoteServer>();
      break;
    default:
      Log::Error("Unknown server mode");
  }
  if (serverInstance) serverInstance->Init();
}

void ServerManager::OnWake() {
  NetworkCore::Instance().Initialized.Add(this, &ServerManager::Init);
  Scenes::KeepAcrossLoads(Self());
}

void ServerManager::OnFrame() {
  // A share of its own, since an answer's listener may initialise the network again.
  if (const auto server = serverInstance) server->Update();
}

void ServerManager::OnApplicationPause(bool paused) {
  if (paused && serverInstance) serverInstance->Pause();
}

void ServerManager::OnApplicationQuit() {
  if (serverInstance) serverInstance->Shutdown();
}

}  // namespace client
