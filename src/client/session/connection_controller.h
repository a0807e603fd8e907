#pragma once

#include <memory>

#include "client/session/timeout.h"
#include "engine/system/udp_peer.h"
#include "foundation/singletons.h"

namespace client {

class SessionController;

enum class NetworkState { Disconnected, Connected, Connecting, Reconnecting };

/// Owns the connection to the game server: times attempts out, retries a lost connection, and closes it while the game
/// is in the background or the device has no internet.
class ConnectionController : public Component, public SceneSingleton<ConnectionController> {
 public:
  static void Describe(Type<ConnectionController>& type);

  /// False without internet.
  bool Connect();
  /// No retry follows either of these.
  void Disconnect();
  void SuspendDisconnect();
  /// Closes whatever is open and connects again.
  void Reconnect();

  NetworkState CurrentState() const { return currentState; }
  Ref<client::SessionController> SessionController() const;
  bool RetryConnection() const { return enableReconnect && counter < connectRetry; }
  /// The game has settled for offline play, so Reconnect does nothing.
  bool DisableNetwork() const { return disableNetwork; }
  void SetDisableNetwork(bool value) { disableNetwork = value; }

  Event<> Connected;
  Event<> Disconnected;
  Event<> Reconnected;
  Event<> ConnectionTimeout;
  Event<> ReconnectionFailed;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;

  void OnNetworkInitialized();
  void OnConnected();
  void OnDisconnected();
  void DoReconnection();
  void OnConnectionTimeout();
  void OnReconnectionTimeout();

  float connectTimeout = 5;
  int connectRetry = 3;

  Timeout timeoutTask;
  ConnectionStatus lastStatus = ConnectionStatus::Disconnected;
  std::weak_ptr<UdpPeer> netClient;
  /// The attempts that have failed since the connection was lost.
  int counter = 0;
  bool enableReconnect = false;
  /// There has been a connection at some time.
  bool connectedFlag = false;
  bool disableNetwork = false;
  NetworkState currentState = NetworkState::Disconnected;
};

}  // namespace client
