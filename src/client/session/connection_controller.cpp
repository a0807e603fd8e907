/*
 * Polls the peer's status once a frame and turns its changes into events and retries. Connect
 * starts a single timed attempt, while a connection that drops by itself starts a series of them
 * through DoReconnection and OnReconnectionTimeout. The paths share currentState, which decides
 * whether success is raised as Connected or as Reconnected, and enableReconnect, which a
 * deliberate disconnect clears so that no series follows.
 */
#include "client/session/connection_controller.h"

#include "client/network/network_core.h"
#include "client/session/session_controller.h"
#include "engine/engine.h"
#include "foundation/logging/logger.h"

namespace client {
namespace {

const EngineLogger logger(typeid(ConnectionController));

bool IsInternetReachable() { return Engine::Current().GetHost().IsInternetReachable(); }

}  // namespace

REGISTER_TYPE(ConnectionController, Component);

void ConnectionController::Describe(Type<ConnectionController>& type) {
  type.Fields<&ConnectionController::connectTimeout, &ConnectionController::connectRetry>();
}

Ref<SessionController> ConnectionController::SessionController() const {
  // Inside the class the bare name means this method, so the type needs its namespace.
  return GetComponent<client::SessionController>();
}

void ConnectionController::OnWake() {
  NetworkCore::Instance().Initialized.Add(this, &ConnectionController::OnNetworkInitialized);
}

void ConnectionController::OnNetworkInitialized() {
  // Held weakly: once the peer is gone, OnFrame does nothing.
  netClient = NetworkCore::Instance().Client();
  lastStatus = ConnectionStatus::Disconnected;
}

void ConnectionController::OnFrame() {
  const std::shared_ptr<UdpPeer> peer = netClient.lock();
  if (!peer) return;
  // Only a change counts, so each handler runs once per transition and not in every frame.
  if (const ConnectionStatus status = peer->Status(); status != lastStatus) {
    if (status == ConnectionStatus::Disconnected) OnDisconnected();
    if (status == ConnectionStatus::Connected) OnConnected();
  }
  // The handlers may have begun another attempt.
  lastStatus = peer->Status();
  // Disconnect clears enableReconnect, so losing the internet does not start a retry series.
  if (lastStatus != ConnectionStatus::Disconnected && !IsInternetReachable()) Disconnect();
}

void ConnectionController::OnApplicationPause(bool paused) {
  // Before the first connection there is nothing to suspend or to restore.
  if (!connectedFlag) return;
  logger.Debug("{0}", paused);
  if (paused) {
    SuspendDisconnect();
    Disconnected.Raise();
  } else {
    Connect();
    // Must follow Connect, which sets Connecting. With Reconnecting in place, OnConnected raises
    // Reconnected, and listeners know that a session is to be resumed.
    currentState = NetworkState::Reconnecting;
  }
}

bool ConnectionController::Connect() {
  logger.Info("Connect to server");
  // Comes first, so a refusal leaves the state and the timer as they were.
  if (!IsInternetReachable()) {
    logger.Debug("Internet is not reachable");
    return false;
  }
  // The old connection may have been seen as Connected. Without this reset, a new one that is up
  // by the next frame would look like no change, and OnConnected would not run.
  lastStatus = ConnectionStatus::Disconnected;
  currentState = NetworkState::Connecting;
  enableReconnect = true;
  NetworkCore::Instance().Start();
  NetworkCore::Instance().Connect();
  // This attempt is not repeated: its time-out raises ConnectionTimeout, also when Reconnect began
  // it.
  timeoutTask.Start(connectTimeout, {this, &ConnectionController::OnConnectionTimeout});
  return true;
}

void ConnectionController::Disconnect() {
  logger.Info("Disconnect from server");
  currentState = NetworkState::Disconnected;
  enableReconnect = false;
  NetworkCore::Instance().Disconnect();
  NetworkCore::Instance().Shutdown("Client Shutdown");
}

void ConnectionController::SuspendDisconnect() {
  logger.Info("Client suspend ,Disconnect from server");
  currentState = NetworkState::Disconnected;
  enableReconnect = false;
  NetworkCore::Instance().DisConnectSuspend();
  NetworkCore::Instance().Shutdown("Client Suspend");
}

void ConnectionController::Reconnect() {
  // Returns without any event, so a caller cannot count on hearing of a result.
  if (disableNetwork) return;
  if (currentState != NetworkState::Disconnected) {
    SuspendDisconnect();
    Disconnected.Raise();
  }
  if (Connect()) {
    currentState = NetworkState::Reconnecting;
  } else {
    // Without internet this is raised before Reconnect returns, so a caller must be ready for it
    // before the call.
    ReconnectionFailed.Raise();
  }
}

void ConnectionController::OnConnected() {
  logger.Info("OnConnected");
  timeoutTask.Stop();
  connectedFlag = true;
  counter = 0;
  // The state still tells how the attempt began. It becomes Connected only after the event, so
  // listeners that ask for it meanwhile see the old one.
  if (currentState == NetworkState::Reconnecting) {
    Reconnected.Raise();
  } else if (currentState == NetworkState::Connecting) {
    Connected.Raise();
  }
  currentState = NetworkState::Connected;
}

void ConnectionController::OnDisconnected() {
  logger.Info("OnDisconnected");
  // A refused attempt ends by its time-out. Were it to begin a new series, a server that refuses would be asked for
  // ever.
  if (timeoutTask.IsPending()) return Disconnected.Raise();
  currentState = NetworkState::Disconnected;
  Disconnected.Raise();
  // Asked after the event, so a listener that calls Disconnect prevents the retries.
  if (!RetryConnection()) return;
  counter = 0;
  DoReconnection();
}

void ConnectionController::DoReconnection() {
  logger.Info("DoReconnection: counter={0}", counter);
  NetworkCore::Instance().DisConnectSuspend();
  NetworkCore::Instance().Connect();
  currentState = NetworkState::Reconnecting;
  // A series has its own time-out handler, which counts the failure and tries again.
  timeoutTask.Start(connectTimeout, {this, &ConnectionController::OnReconnectionTimeout});
}

void ConnectionController::OnConnectionTimeout() {
  logger.Info("OnConnectionTimeout");
  currentState = NetworkState::Disconnected;
  ConnectionTimeout.Raise();
}

void ConnectionController::OnReconnectionTimeout() {
  logger.Info("OnReconnectionTimeout");
  currentState = NetworkState::Disconnected;
  // With connectRetry at 3, the attempts start with counter at 0, 1 and 2. The third time-out
  // makes it 3, which ends the series, about 15 seconds after the loss at 5 seconds each.
  ++counter;
  if (RetryConnection()) return DoReconnection();
  logger.Info("Retry connection ended.");
  ReconnectionFailed.Raise();
}

}  // namespace client
