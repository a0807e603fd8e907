#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/network/message_codec.h"
#include "client/network/network_message_handlers.h"
#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/system/udp_peer.h"

namespace client {

/// The one UDP end towards a game server. No socket is open before Start; until Init, everything else only logs.
class NetworkCore : public Service<NetworkCore> {
 public:
  static constexpr std::string_view NetworkID = "Wyrmvale 1.0.0";

  NetworkCore();

  /// For offline play: a client that has nowhere to connect to.
  void Init();
  /// Throws NetworkError unless the host is a numeric address.
  void Init(const std::string& serverHost, int port);

  void Start();
  /// Does not wait; ConnectionController watches for the outcome.
  void Connect();
  void Disconnect() { CloseConnection("Client Disconnect"); }
  void DisConnectSuspend() { CloseConnection("Client Suspend"); }
  /// Closes the socket too, and tells the server this reason.
  void Shutdown(std::string_view byteMessage);

  /// Call it every frame: it keeps the connection alive and dispatches what has arrived. A malformed message throws
  /// MessageError, and those behind it wait for the next call.
  void GetMessage();
  /// Decodes one message as it came from the wire, and hands it to the reader of its id.
  void ProcessData(NetBuffer message);

  const std::shared_ptr<UdpPeer>& Client() const { return client; }
  ConnectionId Connection() const { return connection; }
  NetworkMessageHandlers& Handlers() { return handlers; }

  /// After each Init.
  Event<> Initialized;

 private:
  void CloseConnection(std::string_view reason);
  void Handle(UdpMessage message);

  std::shared_ptr<UdpPeer> client;
  EndPoint serverEndPoint;
  UdpPeer::Settings config;
  NetworkMessageHandlers handlers;
  std::optional<MessageCodec> messageDecoder;
  ConnectionId connection = 0;
};

}  // namespace client
