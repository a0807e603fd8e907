/*
 * Sets up the client's network on start, then on each frame takes in messages and draws the
 * window. The messages reach the handlers of ClientNetworkService, and its own calls go out
 * through a proxy over the same client. The buttons only ask the connection and session
 * controllers, whose states are shown as they stand.
 */
#include "shell/debug/network_debug.h"

#include "client/network/client_network_service.h"
#include "client/network/network_core.h"
#include "client/network/server_proxies.h"
#include "client/session/connection_controller.h"
#include "client/session/session_controller.h"
#include "server/local_server_service.h"

namespace shell {

REGISTER_TYPE(NetworkDebug, DebugWindow);

void NetworkDebug::Describe(Type<NetworkDebug>& type) {
  type.Fields<&NetworkDebug::serverHost, &NetworkDebug::serverPort>();
}

void NetworkDebug::OnStart() {
  client::NetworkCore& core = client::NetworkCore::Instance();
  // Init comes first, since the proxy below is built on the core's client.
  core.Init(serverHost, serverPort);
  client::ClientNetworkService& gameServer = client::ClientNetworkService::Instance();
  gameServer.SetServerService(std::make_shared<client::ServerNetworkServiceProxy>(core.Client()));
  // Clears the handlers before adding, so that a message is not also answered by ones left from
  // before.
  core.Handlers().ClearHandler();
  core.Handlers().AddHandlers(gameServer.Handlers());
}

// This replaces the base's frame, so it has to call DebugWindow::OnFrame itself or nothing would
// be drawn. Messages are taken in first, and the window then shows the states that they led to.
void NetworkDebug::OnFrame() {
  Guarded(this, [] { client::NetworkCore::Instance().GetMessage(); });
  DebugWindow::OnFrame();
}

void NetworkDebug::DrawWindow() {
  const Ref<client::ConnectionController> connection = client::ConnectionController::Existing();
  const Ref<client::SessionController> session = client::SessionController::Existing();
  if (!connection || !session) {
    DebugGui::Text("This scene has no connection or session controller.");
    return;
  }
  DebugGui::Text(fmt::format("Network State: {}", EnumName(connection->CurrentState())));
  DebugGui::Text(fmt::format("Session State: {}", EnumName(session->CurrentState())));
  DebugGui::Text(fmt::format("LocalServerService Mode: {}", EnumName(server::LocalServerService::Instance().Mode())));
  if (DebugGui::Button("Connect")) connection->Connect();
  DebugGui::SameLine();
  if (DebugGui::Button("Disconnect")) connection->Disconnect();
  DebugGui::SameLine();
  if (DebugGui::Button("Reconnect")) connection->Reconnect();
  if (DebugGui::Button("Login")) session->Login();
  DebugGui::SameLine();
  if (DebugGui::Button("Logout")) session->Logout();
}

}  // namespace shell
