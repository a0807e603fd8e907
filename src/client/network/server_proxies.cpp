/*
 * Turns each operation of the two service interfaces into one message to the server. The operation
 * lists are expanded into method bodies that call Request, which writes the id and the fields and
 * hands the message to SendMessage for encoding and sending.
 */
#include "client/network/server_proxies.h"

#include "client/network/message_fields.h"
#include "client/network/network_core.h"
#include "foundation/logging/logger.h"

namespace client {
namespace {

const EngineLogger logger(typeid(RequestWriter));

}  // namespace

// The template can stay in this source file because the expansions below are what instantiate it.
template <uint16_t kMsgType, class... Fields>
void RequestWriter::Request(const Fields&... fields) {
  SendMessage(WriteMessage(kMsgType, fields...));
}

void RequestWriter::SendMessage(NetBuffer message) {
  messageEncoder.EncodeMessage(message);
  // The lock keeps the peer alive for the length of the send.
  const std::shared_ptr<UdpPeer> peer = client.lock();
  if (!peer || !peer->Send(NetworkCore::Instance().Connection(), message.Data())) {
    logger.Warn("Dropped a request: there is no connection to the server");
  }
}

// A row (Foo, 7, (int a), (a)) becomes void ServerServiceProxy::Foo(int a) { Request<7>(a); }.
#define DEFINE_REQUEST(Name, id, parameters, arguments) \
  void ServerServiceProxy::Name parameters { Request<id> arguments; }
SERVER_OPERATIONS(DEFINE_REQUEST)
#undef DEFINE_REQUEST

#define DEFINE_REQUEST(Name, id, parameters, arguments) \
  void ServerNetworkServiceProxy::Name parameters { Request<id> arguments; }
NETWORK_OPERATIONS(DEFINE_REQUEST)
#undef DEFINE_REQUEST

}  // namespace client
