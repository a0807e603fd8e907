/*
 * Runs a server and a client in one process over the loopback address and checks connecting, order
 * of delivery, closing and refusal. Pump drains both sides into two lists, and tests wait for a
 * condition instead of a fixed time.
 */
#include "engine/system/udp_peer.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

using enum ConnectionStatus;

class UdpPeerTest : public testing::Test {
 protected:
  UdpPeerTest() { server.Start(); }

  ConnectionId Dial(UdpPeer& peer) {
    peer.Start();
    return peer.Connect(EndPoint::Parse("127.0.0.1", server.LocalPort()), "device");
  }

  /// Runs both sides until the condition holds.
  bool Pump(UdpPeer& peer, auto condition) {
    // Gives up after 10,000 rounds of at least a millisecond, so a lost message fails the test
    // instead of hanging it.
    for (int round = 0; round < 10'000 && !condition(); ++round) {
      while (auto message = server.Receive()) atServer.push_back(*message);
      while (auto message = peer.Receive()) atClient.push_back(*message);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }

  UdpPeer server{{.applicationId = "Game", .listens = true}};
  UdpPeer client{{.applicationId = "Game"}};
  std::vector<UdpMessage> atServer, atClient;
};

TEST_F(UdpPeerTest, CarriesTheHailThenDataInOrderThenTheReasonAndCanStartOver) {
  for (int session = 0; session < 2; ++session) {
    atServer.clear();
    const ConnectionId connection = Dial(client);
    // Refused before the connection stands, and not kept for later: the count of four below leaves
    // no room for it.
    EXPECT_FALSE(client.Send(connection, Bytes{1}));
    ASSERT_TRUE(Pump(client, [&] { return client.Status() == Connected; }));
    EXPECT_EQ(atServer.at(0).text, "device");

    // More than one datagram can carry, so it must arrive in pieces and be joined again.
    const Bytes large(100'000, 9);
    server.Send(atServer[0].connection, large);
    ASSERT_TRUE(Pump(client, [&] { return atClient.back().data == large; }));

    client.Send(connection, Bytes{1});
    client.Send(connection, Bytes{2});
    client.Shutdown("Good night");
    // The hail, two pieces of data and the reason; what was sent before the shutdown still
    // arrives, and ahead of it.
    ASSERT_TRUE(Pump(client, [&] { return atServer.size() == 4; }));
    EXPECT_EQ(atServer[1].data, Bytes{1});
    EXPECT_EQ(atServer[2].data, Bytes{2});
    EXPECT_EQ(atServer[3].text, "Good night");
    EXPECT_EQ(server.Status(), Disconnected);
  }
}

TEST_F(UdpPeerTest, TurnsAwayAnotherApplication) {
  UdpPeer stranger({.applicationId = "Game 2", .localPort = server.LocalPort()});
  Dial(stranger);
  ASSERT_TRUE(Pump(stranger, [&] { return stranger.Status() == Disconnected; }));
  // Identifiers must match in full: "Game 2" is refused although it begins with "Game".
  EXPECT_EQ(atClient.back().text, "Wrong application identifier");
}

TEST(EndPoint, TakesOnlyNumericAddresses) {
  // The brackets keep the address's colons apart from the one before the port.
  EXPECT_EQ(EndPoint::Parse("::1", 80).ToString(), "[::1]:80");
  EXPECT_THROW(EndPoint::Parse("localhost", 80), NetworkError);
  // One above 65535, the highest port there is.
  EXPECT_THROW(EndPoint::Parse("10.0.0.1", 65536), NetworkError);
}

}  // namespace
}  // namespace engine
