/*
 * Owns the UDP client and carries received data from the socket to a handler. Init makes a new
 * client and decoder; Start and Connect do nothing but log until it has run. GetMessage empties
 * the client's queue, Handle sorts by kind, and ProcessData decodes the payload, reads the leading
 * id and looks up its handler in the table that the server host fills.
 */
#include "client/network/network_core.h"

#include "client/network/message_names.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "foundation/logging/logger.h"

namespace client {
namespace {

const EngineLogger logger(typeid(NetworkCore));

/// From a stream of its own, so that a run's dice do not depend on the network.
uint16_t DrawLocalPort() {
  // The upper bound of 60000 is below 65535, so the cast to uint16_t loses nothing.
  return static_cast<uint16_t>(RandomStream(Engine::Current().GetHost().RandomSeed()).Range(10000, 60000));
}

}  // namespace

NetworkCore::NetworkCore() : config{.applicationId = std::string(NetworkID), .localPort = DrawLocalPort()} {}

void NetworkCore::Init() {
  client = std::make_shared<UdpPeer>(config);
  connection = 0;
  messageDecoder.emplace();
  // Raised last, because ServerManager answers it by building a host around the new client.
  Initialized.Raise();
}

void NetworkCore::Init(const std::string& serverHost, int port) {
  // Parsed before anything is replaced, so a host that is rejected leaves the current client as it
  // was.
  serverEndPoint = EndPoint::Parse(serverHost, port);
  logger.Info("NetworkCore initialized, server={0}, ipv6={1}", serverEndPoint.ToString(), serverEndPoint.IsIpv6());
  Init();
}

void NetworkCore::Start() {
  logger.Info("Start Client");
  if (client) client->Start();
}

void NetworkCore::Connect() {
  logger.Info("Client Connect");
  if (client) connection = client->Connect(serverEndPoint, Engine::Current().GetHost().DeviceId());
}

void NetworkCore::CloseConnection(std::string_view reason) {
  logger.Info("{0}", reason);
  if (client) client->Disconnect(reason);
}

void NetworkCore::Shutdown(std::string_view byteMessage) {
  logger.Info("{0}", byteMessage);
  if (client) client->Shutdown(byteMessage);
}

void NetworkCore::GetMessage() {
  if (!client) return;
  while (std::optional<UdpMessage> message = client->Receive()) Handle(std::move(*message));
}

void NetworkCore::Handle(UdpMessage message) {
  switch (message.kind) {
    case UdpMessage::Kind::StatusChanged:
      return logger.Debug("StatusChanged {0}: {1}", ToString(message.status), message.text);
    case UdpMessage::Kind::Data:
      return ProcessData(NetBuffer(std::move(message.data)));
    case UdpMessage::Kind::Diagnostic:
      return logger.Debug("{0}", message.text);
  }
}

void NetworkCore::ProcessData(NetBuffer message) {
  // Before Init there is no decoder, and value() throws std::bad_optional_access.
  messageDecoder.value().DecodeMessage(message);
  const auto msgType = message.Read<uint16_t>();
  // The handler is a copy, so it can finish even if a listener initialises the network again and
  // the table is cleared meanwhile.
  if (const NetworkMessageDelegate handler = handlers.GetHandler(msgType)) return handler(message);
  logger.Warn("Unhandled data message, type: {0} size: {1} bytes", AnswerName(msgType), message.LengthBytes());
}

}  // namespace client
