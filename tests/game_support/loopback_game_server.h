#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/network/message_codec.h"
#include "client/network/message_fields.h"
#include "engine/scene/component.h"
#include "engine/system/udp_peer.h"

namespace client {

/// A game server on a real loopback socket, served once a frame until the Engine ends. It answers the requests of a
/// log-in with success; `On` adds or replaces an answer.
class LoopbackGameServer : public Component {
 public:
  using RequestType = ServerNetworkServiceMsgType;
  using AnswerType = ClientNetworkServiceMsgType;

  /// Its fields are still to be read from `message`.
  struct Request {
    RequestType type;
    NetBuffer message;
  };

  static constexpr char kAddress[] = "127.0.0.1";
  static constexpr char kLoginToken[] = "loopback-token";

  /// Also makes the internet of a headless host reachable. Port 0 takes any that is free.
  static Ref<LoopbackGameServer> Start(uint16_t port = 0);
  /// Makes this the game server of the configuration in force.
  void Configure() const;
  int Port() const { return port; }

  /// An empty answer leaves the request unanswered.
  void On(RequestType request, std::function<void(NetBuffer&)> answer) { answers[request] = std::move(answer); }
  template <class... Fields>
  void Send(AnswerType type, const Fields&... fields) {
    SendMessage(WriteMessage(static_cast<uint16_t>(type), fields...));
  }
  void Push(AnswerType type, IMessage& record);
  void SendMessage(NetBuffer message);
  /// Closes the connection and the socket.
  void Stop() { peer->Shutdown("Server stopped"); }
  /// From now on it closes the connection, and turns every new one away.
  void Refuse();

  /// The latest request of that type; throws when there was none.
  NetBuffer Last(RequestType type) const;
  int CountOf(RequestType type) const;

  std::vector<Request> requests;
  /// One for each connection that has come in.
  std::vector<std::string> hails;
  /// Why each connection ended.
  std::vector<std::string> goodbyes;
  int versionCode = 0;
  uint32_t tutorialState = 0;

 private:
  void OnWake() override;
  void OnFrame() override;
  void Listen(std::string_view applicationId);
  void Serve(NetBuffer message);

  std::optional<UdpPeer> peer;
  uint16_t port = 0;
  ConnectionId connection = 0;
  MessageCodec codec;
  std::map<RequestType, std::function<void(NetBuffer&)>> answers;
};

}  // namespace client
