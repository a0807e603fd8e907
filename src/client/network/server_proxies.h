#pragma once

#include <memory>

#include "client/network/message_codec.h"
#include "server/protocol/online_operations.h"
#include "server/protocol/server_service.h"

namespace engine {
class UdpPeer;
}

namespace client {

/// Writes requests to the game server. Without a connection they are dropped, which only a time-out will notice.
class RequestWriter {
 public:
  explicit RequestWriter(std::weak_ptr<UdpPeer> client) : client(std::move(client)) {}

 protected:
  template <uint16_t kMsgType, class... Fields>
  void Request(const Fields&... fields);

 private:
  void SendMessage(NetBuffer message);

  std::weak_ptr<UdpPeer> client;
  MessageCodec messageEncoder;
};

/// Sends every request of the screens to a remote server, in place of the local rules.
class ServerServiceProxy final : public IServerService, private RequestWriter {
 public:
  using RequestWriter::RequestWriter;

  SERVER_OPERATIONS(OVERRIDE_OPERATION)
};

/// The game server as the local rules and the session see it.
class ServerNetworkServiceProxy final : public IServerNetworkService, private RequestWriter {
 public:
  using RequestWriter::RequestWriter;

  NETWORK_OPERATIONS(OVERRIDE_OPERATION)
};

}  // namespace client
