/*
 * Runs a small handshake over ENet and turns what happens on the network into a queue of messages.
 * UdpPeer forwards to Transport, which holds the ENet host, the list of links and the inbox. A
 * client's Connect adds a link, ENet's connect event sends the hail, the listener answers with a
 * welcome, and only then is data accepted. Incoming events are handled nowhere but in Receive, so
 * a connection gets past Connecting only while both ends keep calling it.
 */
#include "engine/system/udp_peer.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// A client needs several too: a closing connection keeps its slot until the far side has answered.
constexpr size_t kConnectionSlots = 32;
// 4 MiB with the kind byte, so a body may have 4194303 bytes at most. ENet refuses to send a
// larger packet, and SendPacket then gives false.
constexpr size_t kLargestPacket = 4 << 20;

/// The first byte of every packet. A client hails, the listener welcomes it, and either may say goodbye.
enum class PacketKind : uint8_t { Hail, Welcome, Data, Goodbye };

bool SendPacket(ENetPeer* remote, PacketKind kind, ByteView body) {
  ENetPacket* packet = enet_packet_create(nullptr, body.size() + 1, ENET_PACKET_FLAG_RELIABLE);
  if (!packet) return false;
  packet->data[0] = static_cast<uint8_t>(kind);
  std::ranges::copy(body, packet->data + 1);
  // ENet owns the packet once it is queued; after a failure it is still ours to destroy.
  if (enet_peer_send(remote, 0, packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  // Sends at once; otherwise the packet would wait for the next enet_host_service, which only
  // Receive calls.
  enet_host_flush(remote->host);
  return true;
}

}  // namespace

/// The socket, its connections and the messages that wait to be taken.
class UdpPeer::Transport {
 public:
  explicit Transport(Settings settings) : settings(std::move(settings)) {}

  void Open() {
    static std::once_flag libraryStarted;
    std::call_once(libraryStarted, enet_initialize);
    // A listener must get the port it was given, because clients look for it there. A client falls
    // back to any free one.
    if (!Bind(settings.localPort) && (settings.listens || !Bind(0))) {
      throw NetworkError(fmt::format("Cannot open UDP port {}", settings.localPort));
    }
    host->maximumPacketSize = kLargestPacket;
  }

  void Close() {
    // What the far side still sends to this port would end a new connection that was made from it.
    if (host && !settings.listens) settings.localPort = 0;
    // The links must be gone by now, as their slots point into this host. The inbox stays, so the
    // last messages can still be taken.
    host.reset();
  }

  bool IsOpen() const { return host != nullptr; }
  uint16_t Port() const { return host ? host->address.port : 0; }
  ConnectionStatus Status() const { return links.empty() ? ConnectionStatus::Disconnected : links.front().status; }

  ConnectionId Connect(const EndPoint& server, std::string_view hail) {
    // The existing link wins, and the new server and hail are ignored.
    if (!links.empty()) return links.front().id;
    ENetAddress address{.port = server.port};
    if (!host) return Refuse("The peer is not running");
    if (enet_address_set_host_ip(&address, server.address.c_str()) != 0)
      return Refuse("Only IPv4 addresses can be reached");
    ENetPeer* remote = enet_host_connect(host.get(), &address, 1, 0);
    if (!remote) return Refuse("Too many connections are still closing");
    links.push_back({.id = ++lastId, .slot = remote->incomingPeerID, .hail = std::string(hail)});
    Report(links.back(), ConnectionStatus::Connecting, "");
    return lastId;
  }

  bool Send(ConnectionId id, ByteView data) {
    const auto link = std::ranges::find(links, id, &Link::id);
    return link != links.end() && link->status == ConnectionStatus::Connected &&
           SendPacket(Remote(*link), PacketKind::Data, data);
  }

  std::optional<UdpMessage> Receive() {
    // The network is serviced only while the inbox is empty, and only until an event leaves a
    // message. A caller should therefore take messages until it gets nullopt: with three waiting
    // and one taken per frame, nothing is resent or read for three frames. The timeout of 0 means
    // that it does not block.
    ENetEvent event;
    while (inbox.empty() && host && enet_host_service(host.get(), &event, 0) > 0) Handle(event);
    if (inbox.empty()) return std::nullopt;
    UdpMessage oldest = std::move(inbox.front());
    inbox.pop_front();
    return oldest;
  }

  // SayGoodbye ends in Forget, which removes the link from the list, and so the loop comes to an
  // end.
  void DisconnectAll(std::string_view reason) {
    while (!links.empty()) SayGoodbye(links.front(), reason);
  }

 private:
  struct Link {
    ConnectionId id = 0;
    // The peer's index in the host's peers, by which Handle finds the link of an event. ENet uses
    // slots again, unlike ids.
    size_t slot = 0;
    /// What is to be said once the far side answers; nothing on a connection that came in.
    std::optional<std::string> hail;
    ConnectionStatus status = ConnectionStatus::Connecting;
  };

  bool Bind(uint16_t port) {
    const ENetAddress address{ENET_HOST_ANY, port};
    // One channel keeps everything in order, so a goodbye cannot overtake data sent before it. The
    // last two zeros leave the bandwidth unlimited.
    host.reset(enet_host_create(&address, kConnectionSlots, 1, 0, 0));
    return IsOpen();
  }

  ENetPeer* Remote(const Link& link) const { return &host->peers[link.slot]; }
  // The line break ends the identifier: without it, an application "Chess" would accept a hail
  // from "Chess2". "Chess\nAnna" passes and reports "Anna".
  std::string HailPrefix() const { return settings.applicationId + '\n'; }

  void Handle(const ENetEvent& event) {
    // A received packet belongs to the receiver. Other events carry none, and the null pointer is
    // then not passed to the deleter.
    const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
    const auto link = std::ranges::find(links, event.peer->incomingPeerID, &Link::slot);
    if (link == links.end()) {
      // A slot without a link is either a newcomer or a connection already forgotten, whose late
      // packets and disconnect event are ignored.
      if (event.type == ENET_EVENT_TYPE_CONNECT) Admit(event.peer);
    } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
      SendPacket(event.peer, PacketKind::Hail, AsBytes(HailPrefix() + link->hail.value_or("")));
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      Forget(*link, "Connection lost");
    } else if (packet && packet->dataLength > 0) {
      Read(*link, static_cast<PacketKind>(packet->data[0]), {packet->data + 1, packet->dataLength - 1});
    }
  }

  void Admit(ENetPeer* remote) {
    if (settings.listens) {
      // Nothing is reported yet; the owner first hears of this link when its hail is accepted or
      // the link ends.
      links.push_back({.id = ++lastId, .slot = remote->incomingPeerID});
    } else {
      // ENet lets others connect to a client's socket too, so they are turned away here.
      enet_peer_disconnect_now(remote, 0);
    }
  }

  void Read(Link& link, PacketKind kind, ByteView body) {
    // Each kind counts only in its turn: a hail on an unopened link that came in, a welcome on an
    // unopened one that went out, data once connected. Anything out of turn leaves the link as it
    // is and gives a diagnostic.
    const bool open = link.status == ConnectionStatus::Connected;
    if (kind == PacketKind::Data && open) {
      inbox.push_back({.kind = UdpMessage::Kind::Data,
                       .connection = link.id,
                       .status = link.status,
                       .data = Bytes(body.begin(), body.end())});
    } else if (kind == PacketKind::Hail && !open && !link.hail) {
      AnswerHail(link, AsText(body));
    } else if (kind == PacketKind::Welcome && !open && link.hail) {
      Report(link, ConnectionStatus::Connected, "");
    } else if (kind == PacketKind::Goodbye) {
      // The slot is freed at once and raises no disconnect event here, so Forget has to report the
      // end. It comes second because it destroys the link.
      enet_peer_disconnect_now(Remote(link), 0);
      Forget(link, AsText(body));
    } else {
      inbox.push_back({.connection = link.id, .status = link.status, .text = "Dropped an unexpected packet"});
    }
  }

  void AnswerHail(Link& link, std::string_view hail) {
    if (!hail.starts_with(HailPrefix())) return SayGoodbye(link, "Wrong application identifier");
    SendPacket(Remote(link), PacketKind::Welcome, {});
    Report(link, ConnectionStatus::Connected, hail.substr(HailPrefix().size()));
  }

  /// The transport closes only after the goodbye has arrived; closing sooner would discard what is under way.
  void SayGoodbye(Link& link, std::string_view reason) {
    if (SendPacket(Remote(link), PacketKind::Goodbye, AsBytes(reason))) {
      enet_peer_disconnect_later(Remote(link), 0);
    } else {
      // ENet refuses to send on a connection that is not established yet, and then there is
      // nothing to wait for.
      enet_peer_disconnect_now(Remote(link), 0);
    }
    Forget(link, reason);
  }

  void Forget(Link& link, std::string_view reason) {
    Report(link, ConnectionStatus::Disconnected, reason);
    // The id is copied because erase_if moves other links over the one that `link` refers to.
    // Callers must not touch their reference afterwards.
    std::erase_if(links, [id = link.id](const Link& other) { return other.id == id; });
  }

  ConnectionId Refuse(std::string_view reason) {
    // There is no link to name, so the message carries connection 0 and the default status,
    // Disconnected.
    inbox.push_back({.kind = UdpMessage::Kind::StatusChanged, .text = std::string(reason)});
    return 0;
  }

  void Report(Link& link, ConnectionStatus status, std::string_view text) {
    link.status = status;
    inbox.push_back({UdpMessage::Kind::StatusChanged, link.id, status, std::string(text), {}});
  }

  Settings settings;
  std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, enet_host_destroy};
  std::vector<Link> links;
  std::deque<UdpMessage> inbox;
  ConnectionId lastId = 0;
};

EndPoint EndPoint::Parse(const std::string& address, int port) {
  // Large enough for either family. The result only proves that the text is numeric; the text
  // itself is kept.
  in6_addr parsed;
  if (inet_pton(AF_INET, address.c_str(), &parsed) != 1 && inet_pton(AF_INET6, address.c_str(), &parsed) != 1) {
    throw NetworkError(fmt::format("\"{}\" is not a numeric address", address));
  }
  // 65535 passes; -1 and 65536 throw, where the cast below would wrap them to 65535 and 0.
  if (!std::in_range<uint16_t>(port)) throw NetworkError(fmt::format("{} is not a port", port));
  return {address, static_cast<uint16_t>(port)};
}

std::string EndPoint::ToString() const {
  // The brackets keep the port apart from the address's own colons, as in "[::1]:80".
  return IsIpv6() ? fmt::format("[{}]:{}", address, port) : fmt::format("{}:{}", address, port);
}

std::string_view ToString(ConnectionStatus status) {
  // Indexed by the enumerator's value, so the order must follow ConnectionStatus.
  constexpr std::string_view kNames[] = {"Disconnected", "Connecting", "Connected"};
  return kNames[static_cast<int>(status)];
}

UdpPeer::UdpPeer(Settings settings) : transport(std::make_unique<Transport>(std::move(settings))) {}
// Defined here because unique_ptr can delete a Transport only where the class is complete.
UdpPeer::~UdpPeer() { Shutdown("Peer closed"); }

void UdpPeer::Start() {
  if (!IsRunning()) transport->Open();
}

bool UdpPeer::IsRunning() const { return transport->IsOpen(); }
uint16_t UdpPeer::LocalPort() const { return transport->Port(); }
ConnectionId UdpPeer::Connect(const EndPoint& server, std::string_view hail) {
  return transport->Connect(server, hail);
}
ConnectionStatus UdpPeer::Status() const { return transport->Status(); }
bool UdpPeer::Send(ConnectionId connection, ByteView data) { return transport->Send(connection, data); }
std::optional<UdpMessage> UdpPeer::Receive() { return transport->Receive(); }
void UdpPeer::Disconnect(std::string_view reason) { transport->DisconnectAll(reason); }

void UdpPeer::Shutdown(std::string_view reason) {
  // The goodbyes need the open host, so they come before Close. A second call finds no links and
  // no host, and does nothing.
  Disconnect(reason);
  transport->Close();
}

}  // namespace engine
