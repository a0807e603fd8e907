/*
 * Plays the remote side of the game's network protocol over UDP. OnFrame drains the socket, Serve
 * decodes and records each data message and runs the answer registered for its type, and replies
 * go out encoded through SendMessage. OnWake opens the socket and registers the log-in answers,
 * and Configure points the client at the port in use. A single connection is remembered, the
 * latest to come in, and replies go to it.
 */
#include "game_support/loopback_game_server.h"

#include "client/network/network_core.h"
#include "client/remote_config/master_server.h"
#include "engine/engine.h"
#include "engine/system/headless_host.h"

namespace client {

Ref<LoopbackGameServer> LoopbackGameServer::Start(uint16_t port) {
  if (auto* headless = dynamic_cast<HeadlessHost*>(&Engine::Current().GetHost())) headless->SetInternetReachable(true);
  const Ref<SceneObject> object = SceneObject::Create("LoopbackGameServer");
  Scenes::KeepAcrossLoads(*object);
  const Ref<LoopbackGameServer> server = object->AddComponent<LoopbackGameServer>();
  if (port != 0) {
    server->port = port;
    server->Listen(NetworkCore::NetworkID);
  }
  return server;
}

void LoopbackGameServer::Configure() const {
  MasterServer::Instance()->currentConfig = {.enableGameServer = true, .gameServer = kAddress, .gameServerPort = port};
}

void LoopbackGameServer::OnWake() {
  Listen(NetworkCore::NetworkID);
  using enum AnswerType;
  On(RequestType::GetVersion, [this](NetBuffer&) { Send(ReplyGetVersion, versionCode); });
  On(RequestType::Reconnect, [this](NetBuffer&) { Send(ReplyReconnect, LoginResult::Success); });
  On(RequestType::Logout, [this](NetBuffer&) { Send(ReplyLogout, LoginResult::Success); });
  On(RequestType::SetPlatformInfo, [this](NetBuffer&) { Send(ReplySetPlatformInfo, AccountResult::Success); });
  On(RequestType::GetTriggerTutorialState, [this](NetBuffer&) { Send(ReplyGetTriggerTutorialState, tutorialState); });
  for (const RequestType login : {RequestType::Login, RequestType::AuthLogin}) {
    On(login, [this](NetBuffer&) {
      Send(ReplyLogin, LoginResult::Success, data::LoginReplyMessage{.loginToken = kLoginToken, .id = "account-1"});
    });
  }
}

void LoopbackGameServer::Listen(std::string_view applicationId) {
  // emplace destroys the former peer before it builds the next, which lets the same port be bound
  // again.
  peer.emplace(UdpPeer::Settings{std::string(applicationId), port, true});
  peer->Start();
  // With port 0 the system picks one, so the real number is read back; a later Listen then reopens
  // that number and a configuration made earlier still fits.
  port = peer->LocalPort();
}

// Reopens the socket under another application id, which a client that uses NetworkCore::NetworkID
// does not match.
void LoopbackGameServer::Refuse() { Listen("Another game"); }

void LoopbackGameServer::OnFrame() {
  // Takes all that is waiting, so requests that arrive together are served in the same frame.
  while (std::optional<UdpMessage> message = peer->Receive()) {
    if (message->kind == UdpMessage::Kind::Data) {
      Serve(NetBuffer(std::move(message->data)));
    } else if (message->status == ConnectionStatus::Connected) {
      connection = message->connection;
      hails.push_back(message->text);
    } else if (message->status == ConnectionStatus::Disconnected) {
      goodbyes.push_back(message->text);
    }
  }
}

void LoopbackGameServer::Serve(NetBuffer message) {
  codec.DecodeMessage(message);
  const auto type = static_cast<RequestType>(message.Read<uint16_t>());
  // Kept after the type is read and before the answer runs, so the record still has its fields to
  // read.
  requests.push_back({type, message});
  // A type without an entry gets an empty function here and goes unanswered. The answer is copied,
  // so it may replace itself through On while it runs.
  if (const auto answer = answers[type]) answer(message);
}

void LoopbackGameServer::Push(AnswerType type, IMessage& record) {
  NetBuffer message = WriteMessage(static_cast<uint16_t>(type));
  record.Serialize(message);
  SendMessage(std::move(message));
}

void LoopbackGameServer::SendMessage(NetBuffer message) {
  codec.EncodeMessage(message);
  peer->Send(connection, message.Data());
}

NetBuffer LoopbackGameServer::Last(RequestType type) const {
  const auto found = std::ranges::find(requests.rbegin(), requests.rend(), type, &Request::type);
  if (found == requests.rend()) throw std::runtime_error(fmt::format("No request {} came", static_cast<int>(type)));
  return found->message;
}

int LoopbackGameServer::CountOf(RequestType type) const {
  return static_cast<int>(std::ranges::count(requests, type, &Request::type));
}

}  // namespace client
