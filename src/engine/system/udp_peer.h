#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace engine {

class NetworkError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A numeric address and a port.
struct EndPoint {
  /// Takes IPv4 and IPv6 numbers. A host name or a port out of range throws NetworkError.
  static EndPoint Parse(const std::string& address, int port);
  bool IsIpv6() const { return address.find(':') != address.npos; }
  std::string ToString() const;

  std::string address;
  uint16_t port = 0;
};

enum class ConnectionStatus { Disconnected, Connecting, Connected };
std::string_view ToString(ConnectionStatus status);

/// Names one connection of a peer and is never used again; 0 is none.
using ConnectionId = uint32_t;

struct UdpMessage {
  enum class Kind { StatusChanged, Data, Diagnostic };

  Kind kind = Kind::Diagnostic;
  ConnectionId connection = 0;
  ConnectionStatus status = ConnectionStatus::Disconnected;
  /// The reason of a disconnection, the hail of an accepted connection, or the diagnostic.
  std::string text;
  Bytes data;
};

/// One end of reliable, ordered connections over UDP: a client, or a server if it listens.
///
/// It has no thread: Receive does the resending and keeps connections alive, so call it every frame. The transport
/// speaks IPv4 only; a connection to an IPv6 address ends at once with a reason that says so.
class UdpPeer {
 public:
  struct Settings {
    /// A listener turns away peers of another application.
    std::string applicationId;
    /// 0 takes any free port, and so does a client whose port is in use or that starts again.
    uint16_t localPort = 0;
    bool listens = false;
  };

  explicit UdpPeer(Settings settings);
  ~UdpPeer();

  /// Opens the socket unless it is open. Throws NetworkError when it cannot.
  void Start();
  bool IsRunning() const;
  uint16_t LocalPort() const;

  /// Does not wait for the answer. While a connection is open or opening, gives that one.
  ConnectionId Connect(const EndPoint& server, std::string_view hail);
  /// That of the oldest connection, which for a client is its only one.
  ConnectionStatus Status() const;
  /// False when the connection is not open.
  bool Send(ConnectionId connection, ByteView data);
  /// The oldest message that has not been taken yet.
  std::optional<UdpMessage> Receive();

  /// Closes every connection and tells the far side why.
  void Disconnect(std::string_view reason);
  /// Also closes the socket; Start opens it again.
  void Shutdown(std::string_view reason);

 private:
  class Transport;

  std::unique_ptr<Transport> transport;
};

}  // namespace engine
