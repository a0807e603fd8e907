/*
 * Checks how calls and events map to bytes on the wire. Requests travel over a real connection to
 * a loopback server that records them, while answers are fed as hex straight into
 * NetworkCore::ProcessData() and observed through the events they raise. The last tests damage
 * messages at random and require that a rejected push leaves the client's mirrors as they were.
 */
#include "client/network/client_network_service.h"
#include "client/network/network_core.h"
#include "client/network/server_proxies.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/core/random.h"
#include "foundation/logging/logger.h"
#include "game_support/game_test.h"
#include "game_support/loopback_game_server.h"
#include "server/game/offline_game.h"
#include "support/wire.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProtocolTest : public GameTest {
 protected:
  // The log set-up is shared by the whole process, so the destructor has to put the defaults back
  // for the tests that follow.
  ProtocolTest() { EngineLogger::Configure(EngineLogger::LogLevel::Warn, "Network"); }
  ~ProtocolTest() override { EngineLogger::Configure(); }

  /// As a message from the wire that is neither compressed nor encrypted.
  static void Receive(std::string hex) { NetworkCore::Instance().ProcessData(BufferOf(hex + "00")); }

  // Returns the arguments the event was raised with as one JSON array, so a single comparison
  // covers their number, order and values. "nothing" means the event was not raised, whereas "[]"
  // means it was raised without arguments. The event has to be raised inside ProcessData(),
  // because the text is returned right after it.
  template <template <class...> class AnyEvent, class... Args>
  std::string Heard(AnyEvent<Args...>& event, std::string hex) {
    std::string heard = "nothing";
    Object listener;
    event.Add(&listener, [&](Args... args) { heard = Json(Json::Array{WriteJson(args)...}).Dump(); });
    Receive(std::move(hex));
    return heard;
  }

  // One text for all four mirrored records; comparing it before and after a push reveals a change
  // to any of them.
  static std::string Mirrors() {
    return JsonExtension::ToJson(data::PlayerCharacter::Instance().PlayerMsg()) +
           JsonExtension::ToJson(data::BagManager::Existing()->InventoryMsg()) +
           JsonExtension::ToJson(data::BagManager::Existing()->StateMsg()) +
           JsonExtension::ToJson(data::InGameCacheManager::Instance().CacheMessage());
  }

  template <class Record>
  static NetBuffer PushOf(ClientServiceMsgType type, const std::shared_ptr<Record>& record) {
    NetBuffer message = WriteMessage(static_cast<uint16_t>(type));
    JsonExtension::Clone(record)->Serialize(message);
    return message;
  }

  void Fuzz(int count);
};

TEST(ProtocolTablesTest, NamesAndIdsPairOffOneToOne) {
#define ROW(Name, id, ...) {#Name, id},
  // A set of pairs, because the lists may share an operation: the same name with the same id
  // collapses into one row. A name with two ids, or an id with two names, stays as two rows and
  // fails an insertion below.
  const std::set<std::pair<std::string, int>> rows{SERVER_OPERATIONS(ROW) NETWORK_OPERATIONS(ROW) SERVER_ANSWERS(ROW)
                                                       NETWORK_ANSWERS(ROW)};
  std::set<std::string> names;
  std::set<int> ids;
  for (const auto& [name, id] : rows) {
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_TRUE(ids.insert(id).second) << name;
  }
}

TEST_F(ProtocolTest, RequestsAreTheirIdAndThenTheirFields) {
  const auto server = LoopbackGameServer::Start();
  NetworkCore& core = NetworkCore::Instance();
  core.Init(server->kAddress, server->Port());
  core.Start();
  core.Connect();
  // Connect() returns before the connection stands, so frames must run until the client reports
  // it.
  ASSERT_TRUE(RunUntil([&] { return core.Client()->Status() == ConnectionStatus::Connected; }));

  IServerNetworkService& gameServer = ClientNetworkService::Instance().ServerService();
  gameServer.Logout();
  gameServer.EquipSkill("ab", SkillPosition::SecondSkill, -2);
  gameServer.GetLeaderboard(1, int64_t{1} << 40);
  gameServer.SetTriggerTutorialState(0x80000001);
  gameServer.EndGameLevel(true, nullptr, true);
  gameServer.SetLevelScores(std::make_shared<data::LevelScoreMessage>());
  gameServer.BuyShopItem("", 3, true);
  // Shares its id with the call above but has no count or flag, so the recorded message ends after
  // the empty text.
  ServerServiceProxy(core.Client()).BuyShopItem("");
  ASSERT_TRUE(RunUntil([&] { return server->requests.size() == 8; }));

  std::vector<std::string> sent;
  for (const auto& request : server->requests) sent.push_back(Hex(request.message));
  // Numbers are little-endian and a text follows its length: "ab" is 026162 and -2 is feffffff. In
  // EndGameLevel the null record is a length of zero, and since nothing is aligned to bytes, the
  // final flag lands in bit 17, the 02 of the third byte. An empty record differs from a null one:
  // it has a length of sixteen, written 1000.
  EXPECT_THAT(sent, ElementsAre(Hex("d3db"), Hex("2aa2 026162 01000000 feffffff"),
                                Hex("0eb9 0100000000000000 0000000000010000"), Hex("71a4 01000080"),
                                Hex("2530 010002"),  // one bit, sixteen of length, one bit
                                Hex("2cdb 1000 10000000 04 6c69737400 0500000000 00"), Hex("1b50 00 03000000 01"),
                                Hex("1b50 00")));
}

TEST_F(ProtocolTest, AnswersRaiseTheirEventsAndOnlyTheLinkedOnesReachTheScreens) {
  ClientNetworkService& network = ClientNetworkService::Instance();
  EXPECT_EQ(Heard(Facade().ReplyEquipSkillEvent, "3607 00000000 026162 01000000 02000000"), R"([0,"ab",1,2])");
  EXPECT_EQ(Heard(Facade().ReplyTransportItemInGameEvent, "7d00 63000000"), "[99]");
  EXPECT_EQ(Heard(Facade().ReplyGetTriggerTutorialStateEvent, "2eca 01000080"), "[2147483649]");
  EXPECT_EQ(Heard(Facade().ReplyEndGameLevelEvent, "ed8b"), "[]");
  // A record of length zero arrives as null.
  EXPECT_EQ(Heard(Facade().ReplyOpenGachaBoxEvent, "4fed 05000000 0000"), "[5,null]");
  // The low bytes 809698 are ten million ticks of 100 nanoseconds, one second after the start of
  // year 1. The 40 in the top byte is not part of the count.
  EXPECT_THAT(Heard(Facade().ReplyGetServerTimeEvent, "9423 8096980000000040"), HasSubstr("0001-01-01T00:00:01"));
  // The value is 2 to the power of 32, which a 32-bit field would turn into zero.
  EXPECT_EQ(Heard(network.ReplyGetRankEvent, "4cbe 0000000001000000"), "[4294967296]");
  EXPECT_EQ(Heard(network.PushSystemEventEvent, "82e5 1100 11000000 02 6172677300 02000000 7800 00"),
            R"([{"type":0,"args":"x"}])");

  const std::string bought = "bf99 00000000 0161 02000000 07000000";
  EXPECT_EQ(Heard(network.ReplyBuyShopItemEvent, bought), R"([0,"a",2,7])");
  // The same bytes raise the network service's event but are not passed on to the facade.
  EXPECT_EQ(Heard(Facade().ReplyBuyShopItemEvent, bought), "nothing");

  // One bit, and then ten million ticks.
  const std::string countdown = "809b 012d310100000000 00";
  // The leading bit shifts the ticks by one: ten million doubled, plus one, is 0x01312d01, hence
  // 012d3101. No handler is registered for this answer yet, so it ends in a warning that counts
  // two bytes of id and nine of body.
  EXPECT_EQ(Heard(Facade().ReplyHeartRefillCountdownEvent, countdown), "nothing");
  EXPECT_THAT(TakeWarnings(),
              ElementsAre(HasSubstr("Unhandled data message, type: ReplyHeartRefillCountdown size: 11")));
  NetworkMessageHandlers& table = NetworkCore::Instance().Handlers();
  // Ids that already have a handler are refused, so the table has to be cleared before the
  // facade's handlers can go in.
  EXPECT_THROW(table.AddHandlers(FacadeHandlers()), std::invalid_argument);
  table.ClearHandler();
  table.AddHandlers(FacadeHandlers());
  EXPECT_EQ(Heard(Facade().ReplyHeartRefillCountdownEvent, countdown), R"([true,"00:00:01"])");
}

// Sends count damaged messages through the codec and the handlers. Each must either be processed
// or throw MessageError; any other exception escapes and fails the test.
void ProtocolTest::Fuzz(int count) {
  using enum ClientServiceMsgType;
  StartRun();
  const auto id = [](ClientServiceMsgType type) { return static_cast<uint16_t>(type); };
  const auto player = JsonExtension::Clone(data::PlayerCharacter::Instance().PlayerMsg());
  // A value set by the test, so that applying this push changes the player mirror from what the
  // run started with.
  player->SetGold(777);
  // The order matters: four pushes first, then four replies. The loop picks from one half or the
  // other by adding 4 to the index.
  const std::vector<NetBuffer> seeds{
      PushOf(PushPlayerData, player),
      PushOf(PushInventoryData, data::BagManager::Existing()->InventoryMsg()),
      PushOf(PushStateData, data::BagManager::Existing()->StateMsg()),
      PushOf(PushInventoryCacheData, data::InGameCacheManager::Instance().CacheMessage()),
      WriteMessage(id(ReplyEquipSkill), 0, std::string("Fireball"), 1, 2),
      WriteMessage(id(ReplyGenerateWeaponItem), 0, std::make_shared<data::WeaponItem>()),
      WriteMessage(id(ReplyOpenGachaBox), 0, std::make_shared<data::GachaReplyMessage>()),
      WriteMessage(id(ReplyGetServerTime), Time::Now()),
  };

  // The fixed seed makes the sequence of choices repeatable, so a round number printed by a
  // failure can be found again.
  RandomStream random(7);
  const auto mutate = [&](const NetBuffer& message) {
    Bytes bytes = message.Data();
    const auto anywhere = [&] { return random.Range(0, static_cast<int>(bytes.size())); };
    // The upper end of Range() is exclusive: one to three flips, each of one bit in a byte within
    // the message. One message in four is then also cut short, possibly to nothing.
    for (int left = random.Range(1, 4); left > 0; --left) bytes[anywhere()] ^= 1 << random.Range(0, 8);
    if (random.Range(0, 4) == 0) bytes.resize(anywhere());
    return NetBuffer(std::move(bytes));
  };
  int pushesHeard = 0;
  // After the mirror: had it failed half way, its listener would have logged that.
  Facade().PushPlayerDataEvent.Add(this, [&] { ++pushesHeard; });

  MessageCodec codec;
  int rejected = 0;
  for (int round = 0; round < count; ++round) {
    // Pushes cost far more than replies, and a fault on the wire rarely gets past the codec.
    const bool isPush = round % 16 == 0;
    // Damage done after encoding tests the codec's checks. Damage done before it passes the codec
    // intact and reaches the code that reads the fields.
    const bool onTheWire = round % 3 == 0;
    NetBuffer message = seeds[random.Range(0, 4) + (isPush ? 0 : 4)];
    if (!onTheWire) message = mutate(message);
    codec.EncodeMessage(message);
    if (onTheWire) message = mutate(message);

    const std::string before = isPush ? Mirrors() : "";
    try {
      NetworkCore::Instance().ProcessData(std::move(message));
    } catch (const MessageError&) {
      ++rejected;
      // A handler must read the whole message before it touches a mirror; one that wrote as it
      // read would leave a partial change here.
      if (isPush) ASSERT_EQ(Mirrors(), before) << round;
    }
    TakeWarnings();
  }
  // Guards against a run that proves nothing: over a quarter of the messages must have been
  // rejected, and at least one player push must have got through.
  EXPECT_GT(rejected, count / 4);
  EXPECT_GT(pushesHeard, 0);
}

TEST_F(ProtocolTest, ADamagedMessageIsHandledWholeOrRejected) { Fuzz(1'000); }
// Starts from the same seed as the short run and carries on a hundred times as far.
TEST_F(ProtocolTest, ADamagedMessageIsHandledWholeOrRejectedSoak) { Fuzz(100'000); }

}  // namespace
}  // namespace client
