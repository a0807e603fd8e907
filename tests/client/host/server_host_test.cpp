/*
 * Sends requests to the in-process server and checks what the client's event facade hears back. A
 * test calls Server(), runs a frame with Step(), and its listeners on Facade() add notes to one
 * shared list. TakeHeard() empties that list, so each expectation covers what was heard since the
 * one before. The later tests cover the hand-over to a game server and the reporting of mission
 * progress.
 */
#include "client/network/client_network_service.h"
#include "client/network/network_core.h"
#include "client/objective_convertor.h"
#include "client/remote_config/master_server.h"
#include "server/local_server_service.h"
#include "server/rules_test.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServerHostTest : public RulesTest {
 protected:
  void Note(const std::string& text) { heard.push_back(text); }
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

 private:
  std::vector<std::string> heard;
};

// An answer's listener may make a new request, and that request waits for the next frame: "Later"
// is missing after the first Step() and is heard after the second. The single "push" comes before
// "Crash", while the unknown item is answered without one.
TEST_F(ServerHostTest, RequestsRunInOrderOnTheNextFrameAndPushBeforeTheyAnswer) {
  Facade().PushInventoryDataEvent.Add(this, [this] { Note("push"); });
  Facade().ReplyGenerateSkillCardEvent.Add(this, [this](InventoryResult, TextArg itemID, int) {
    Note(itemID);
    if (itemID == "Crash") Server().GenerateSkillCard("Later", 1, false);
  });
  Server().GenerateSkillCard("Crash", 1, false);
  // The text is a temporary that dies at the end of this statement, before the request runs, so
  // the queued request has to own its copy. Thirty characters are too long for the usual in-place
  // string buffer, so a kept view would point at freed memory.
  Server().GenerateSkillCard(std::string("Unknown") + "AndLongEnoughForTheHeap", 1, false);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("push", "Crash", "UnknownAndLongEnoughForTheHeap"));
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("Later"));
}

TEST_F(ServerHostTest, AnAnswersListenerThatThrowsEndsThatAnswerAndTheNextRequestIsServed) {
  Facade().ReplyGetVersionEvent.Add(this, [] { throw std::runtime_error("The screen has gone"); });
  // Added after the throwing listener on the same event, so "version" in the list would mean that
  // the event went on past the exception.
  Facade().ReplyGetVersionEvent.Add(this, [this] { Note("version"); });
  Facade().ReplyGetServerTimeEvent.Add(this, [this] { Note("time"); });
  Server().GetVersion();
  Server().GetServerTime();
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("time"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The screen has gone")));
}

TEST_F(ServerHostTest, ARuleThatThrowsCostsOnlyItsOwnRequest) {
  // With its cost list emptied, the row makes the upgrade rule throw. The Logout that follows must
  // still succeed, and the failure must be logged once.
  CopyRow(EditTables().skillItemDataDictionary, "CobwebBomb", "CobwebBomb").CostCount.clear();
  Server().UpgradeSkill("CobwebBomb");
  ANSWERS(Logout, (), Success);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ServerHostTest, AGameServersAnswerIsPassedOnOnceHoweverOftenTheHostStarts) {
  Facade().ReplyUpgradeSkillEvent.Add(this, [this](InventoryResult, TextArg itemID) { Note(itemID); });
  // Still queued when Init() starts the host anew, so it must never be answered.
  Server().UpgradeSkill("Dropped");
  NetworkCore::Instance().Init();
  Step();
  // A link left over from the first start would pass this on a second time, and "Remote" would be
  // heard twice.
  ClientNetworkService::Instance().ReplyUpgradeSkillEvent.Raise(InventoryResult::Success, "Remote");
  EXPECT_THAT(TakeHeard(), ElementsAre("Remote"));
}

TEST_F(ServerHostTest, WithAGameServerNothingIsLoadedAndTheLocalOperationsRefuse) {
  Restart();
  StartServices();
  // Has to be set before BeginGame(), which then leaves the local service without a game.
  MasterServer::Instance()->currentConfig.enableGameServer = true;
  BeginGame();
  ASSERT_FALSE(LocalServerService::Instance().HasGame());

  Facade().ReplyStartGameEvent.Add(this, [this] { Note("answered here"); });
  Server().StartGame("Normal");
  Step();
  EXPECT_THAT(TakeHeard(), IsEmpty());

  const auto result = [this](auto& answer) { return std::get<0>(Await(answer)); };
  Server().BuyShopItem("Shop_GoldPurse");
  EXPECT_EQ(result(Facade().ReplyBuyShopItemEvent), InventoryResult::InvalidGameState);
  Server().BuyBusinessmanItem("Goods_Axe_A", 1, true);
  EXPECT_EQ(result(Facade().ReplyBuyBusinessmanItemEvent), InventoryResult::InvalidGameState);
  Server().SellItem(ItemType::Weapon, "Sword_A", 1);
  EXPECT_EQ(result(Facade().ReplySellItemEvent), InventoryResult::InvalidGameState);
  // Gacha and heart answers have result types of their own, so their refusals are
  // InvalidGachaboxType and InvalidAmount instead of InvalidGameState.
  Server().OpenGachaBox(GachaboxType::Normal);
  EXPECT_EQ(result(Facade().ReplyOpenGachaBoxEvent), GachaboxResult::InvalidGachaboxType);
  Server().UseHeart(1);
  EXPECT_EQ(result(Facade().ReplyUseHeartEvent), HeartResult::InvalidAmount);
  Server().BuyHeart("Heart_One");
  EXPECT_EQ(result(Facade().ReplyBuyHeartEvent), HeartResult::InvalidAmount);
  Server().GetHeartRefillCountdown();
  EXPECT_FALSE(result(Facade().ReplyHeartRefillCountdownEvent));
  // Seven operations were refused above, with one error each; StartGame adds none.
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(7), testing::Each(HasSubstr("needs the local documents"))));
}

TEST_F(ServerHostTest, ADeedIsReportedOnceAndOnlyWhenAMissionCountsIt) {
  Facade().ReplyUpdateObjectiveStateEvent.Add(this, [this] { Note("report"); });
  // Points each daily mission at PotHasta, so the first deed below is counted whatever missions
  // the game dealt. The other two deeds must then add no report.
  for (const int missionID : Progress().DailyMissionItems().Keys()) {
    const auto row = std::make_shared<DailyMissionData>();
    row->Type = KPIType::PotHasta;
    EditTables().dailyMissionDataDictionary[missionID] = row;
  }
  ObjectiveConvertor::UpdateObjective(KPIType::PotHasta, 1);
  ObjectiveConvertor::UpdateObjective(KPIType::KillDisable, 1);
  ObjectiveConvertor::KillEnemyObjective("Nobody", 1);
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("report"));

  StartRun("Rarity");
  ObjectiveConvertor::KillEnemyObjective("BossMagicBook", 1);
  Step();
  // One kill has to move 204 and leave 203 alone: too loose a match fails on the first line, too
  // strict a match on the second.
  EXPECT_EQ(Progress().AchivementMissionItems().At(203)->CurrentValue(), 0);
  EXPECT_EQ(Progress().AchivementMissionItems().At(204)->CurrentValue(), 1);
}

}  // namespace
}  // namespace client
