/*
 * Covers the dwellers a hero meets: how a spot draws one, how the player's answer reaches the
 * right one, and how a dweller comes back with a stored run. The first two tests need only the
 * spot's controller, the others play in a run. There ExcuteAction opens a box, and the answer goes
 * through one view model that all dwellers share. Frames have to be stepped between an action and
 * its check, since boxes and replies take effect later.
 */
#include "data/mirrors/in_game_cache_manager.h"
#include "dungeon/exits/objective_action.h"
#include "dungeon/npcs/dungeon_npc_random_controller.h"
#include "dungeon/npcs/dungeon_npcs.h"
#include "dungeon/run/run_shortcuts.h"
#include "enemies/robots/intelligent_robot.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game_support/run_test.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/npcs/dungeon_npc_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"

namespace dungeon {
namespace {

using data::KPICompleteFunction;
using data::MissionResult;
using screens::DungeonNpcViewModel;
namespace Panels = shell::ScreenPanelsContainer;

TEST(NpcSpotTest, AWeightedDrawPicksTheConfigWhoseShareHoldsItAndRemembersItsPlace) {
  DungeonNpcRandomController spot;
  spot.config = {{.weight = 1}, {.weight = 1}, {.weight = 2}};
  // The weights add up to 1, 2 and 4, and the first sum that is not below the draw wins, so 2.0
  // still belongs to the second config. A draw beyond the total, such as 9.0, falls back to the
  // first. Places count from 1.
  for (const auto [r, place] : {std::pair{0.5f, 1}, {1.5f, 2}, {2.0f, 2}, {3.9f, 3}, {9.0f, 1}}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(&spot.RandomNpc(r), &spot.config[place - 1]);
    EXPECT_EQ(spot.StorageData().offsetIndex, place);
  }
}

TEST(NpcSpotTest, LevelConditionsCompareTheFloorByLevelThenByFloor) {
  using enum KPICompleteFunction;
  struct Case {
    KPICompleteFunction condition;
    int mainLevel, subLevel;
    bool holds;
  };
  // Each case is compared with 2-3. The level decides first: 1-5 comes before 2-3 although 5 is
  // more than 3, and 3-1 does not. The floor counts only when the levels are equal.
  for (const Case& test : std::vector<Case>{{Less, 1, 5, true},
                                            {Less, 2, 2, true},
                                            {Less, 2, 3, false},
                                            {Less, 3, 1, false},
                                            {GreaterEqual, 2, 3, true},
                                            {Greater, 2, 3, false},
                                            {Equal, 2, 3, true},
                                            {NotEqual, 2, 3, false},
                                            {Never, 2, 3, false},
                                            {Always, 1, 1, true}}) {
    SCOPED_TRACE(fmt::format("{} {}-{}", test.condition, test.mainLevel, test.subLevel));
    EXPECT_EQ(DungeonNpcRandomController::VerifyCondition({{test.condition, {2, 3}}}, test.mainLevel, test.subLevel),
              test.holds);
  }
}

class NpcTest : public RunTest {
 protected:
  // Places the dweller itself beside the hero, without a spot and its draw, so a test can choose
  // whom it meets. The two frames let it start before it is spoken to.
  template <class T>
  Ref<T> Meet(std::string_view name) {
    const Vec3 beside = hero->TargetPosition() + kRight * 1.5f;
    const auto npc = Instantiate(Templates::Load(fmt::format("Npc/{}", name)), beside, kNoRotation)->GetComponent<T>();
    Step(2);
    return npc;
  }
  static DungeonNpcViewModel& Dialog() { return *DungeonNpcViewModel::Instance(); }
  static bool Open(const char* box) { return shell::ScreenManagerEx::Instance()->IsPanelOpened(box); }
  static int64_t Gold() { return data::InGameCacheManager::Instance().CacheMessage()->Gold(); }
  // Answers yes and steps two frames, so that the reply has come when the caller checks the
  // outcome.
  void Confirm() {
    Dialog().ConfirmAction();
    Step(2);
  }
};

TEST_F(NpcTest, ThePricedTinkererSellsASentinelThatFollowsTheHero) {
  SetPurse(100, 0);
  StartAt();
  const auto tinkerer = Meet<DungeonNomalNpc>("Tinkerer");
  tinkerer->ExcuteAction();
  Step();
  ASSERT_TRUE(Open(Panels::FollowingNPCMessageBox));
  // The level stands still while the box is open.
  EXPECT_TRUE(shell::LevelStateMachine::Instance()->IsPaused());
  EXPECT_EQ(Dialog().Cost(), 60);
  EXPECT_TRUE(Dialog().CanBuy());
  Confirm();
  EXPECT_FALSE(Open(Panels::FollowingNPCMessageBox));
  // 100 gold less the price of 60.
  EXPECT_EQ(Gold(), 40);
  ASSERT_EQ(hero->robots.size(), 1u);
  EXPECT_FALSE(tinkerer) << "it has become the robot";
}

TEST_F(NpcTest, AFreeDwellerAnswersAtOnceAndItsLateReplyClosesNoOtherBox) {
  StartAt();
  const auto lamplighter = Meet<DungeonNomalNpc>("Lamplighter");
  lamplighter->ExcuteAction();
  Step();
  // The view model is called directly here, because Confirm would step past the moment between the
  // answer and its reply.
  Dialog().ConfirmAction();
  EXPECT_TRUE(Scenes::FindComponent<enemies::IntelligentRobot>()) << "answered before the server";
  EXPECT_FALSE(Open(Panels::FollowingNPCMessageBox));
  // Another box opens while the reply is still under way. The reply may close only the dweller's
  // own box, which is already shut by now.
  shell::MessageBoxManager::Instance()->Open(Panels::GeneralMessageBox, {.messageText = "later"});
  Step(2);
  EXPECT_TRUE(Open(Panels::GeneralMessageBox));
  // Still one robot: the late reply must not make a second.
  ASSERT_EQ(hero->robots.size(), 1u);
  shell::MessageBoxManager::Instance()->Close(Panels::GeneralMessageBox, false);

  // Led to the exit, the escort offers one of the lamplighter's rewards.
  const auto escort = Scenes::FindComponent<enemies::IntelligentRobot>();
  ASSERT_TRUE(escort->Reward());
  escort->Self().GetComponent<IObjectiveAction>()->ExcuteAction();
  Step();
  EXPECT_TRUE(Open(Panels::GeneralMessageBox));
}

TEST_F(NpcTest, ADeclinedDwellerDoesNotHearTheNextDwellersYes) {
  SetPurse(100, 100);
  StartAt();
  const auto alchemist = Meet<CreatorNpc>("Alchemist");
  alchemist->ExcuteAction();
  Step();
  // The alchemist is left in two ways: first by a no, then by closing its box from outside, which
  // gives the view model no answer at all. In neither case may it go on listening, or the yes
  // meant for the quartermaster would reach it too.
  Dialog().CancelAction();
  Step();
  ASSERT_FALSE(Open(Panels::FollowingNPCMessageBox));
  alchemist->ExcuteAction();
  Step();
  shell::MessageBoxManager::Instance()->Close(Panels::FollowingNPCMessageBox, false);

  const auto quartermaster = Meet<MissionNpc>("Quartermaster");
  quartermaster->ExcuteAction();
  Step();
  Confirm();
  EXPECT_EQ(quartermaster->Progress(), MissionResult::GetMission);
  EXPECT_EQ(alchemist->Progress(), MissionResult::InvalidMissionID) << "a dialog left unanswered";
  // The soul set at the start is untouched, so nothing was paid to the alchemist.
  EXPECT_EQ(data::InGameCacheManager::Instance().CacheMessage()->Soul(), 100);
}

TEST_F(NpcTest, ADoneTaskIsPaidOnceByTheQuartermaster) {
  StartAt();
  hero->SetPlayerInvicinble(1000);
  const auto quartermaster = Meet<MissionNpc>("Quartermaster");
  quartermaster->ExcuteAction();
  Step();
  Confirm();
  ASSERT_NE(quartermaster->Progress(), MissionResult::InvalidMissionID);
  // Both kinds of progress are reported in each round, so the loop serves a task of either kind.
  // The limit of ten makes a task that never completes fail the test and not hang it.
  for (int kill = 0; kill < 10 && quartermaster->Progress() == MissionResult::GetMission; ++kill) {
    screens::InGameKPIManager::Instance().AddKPIData(1, data::KPIType::KillEnemy);
    screens::InGameKPIManager::Instance().UpdateKPIData(0, data::KPIType::ExploreRoom);
  }
  ASSERT_EQ(quartermaster->Progress(), MissionResult::Success);
  quartermaster->ExcuteAction();
  Step();
  ASSERT_TRUE(Open(Panels::GeneralTwoWayMessageBox));
  // Closing with true accepts the reward. The claim needs a few frames before the progress shows
  // it.
  shell::MessageBoxManager::Instance()->Close(Panels::GeneralTwoWayMessageBox, true);
  Step(3);
  EXPECT_EQ(quartermaster->Progress(), MissionResult::AlreadyClaimed);
  EXPECT_TRUE(Open("GeneralRewardItemMessageBox"));
}

}  // namespace
}  // namespace dungeon

namespace dungeon {
namespace {

TEST_F(NpcTest, AContinuedRunBringsBackTheSameDwellerWhereItWasWithItsProgress) {
  StartAt(1, 5);
  RunShortcuts::MoveHeroInto(*RunShortcuts::FindRoom("Wayside"));
  Step(2);
  Ref<DungeonNpcRandomController> spot = Scenes::FindComponent<DungeonNpcRandomController>();
  ASSERT_TRUE(spot && spot->CreatedNpc());
  const std::string dweller = spot->CreatedNpc()->Name();
  const int place = spot->StorageData().offsetIndex;
  // Places count from 1, so zero would mean that no config had been drawn.
  ASSERT_GT(place, 0);
  // The spot may have drawn a dweller without a task. Then only its name and place are compared,
  // and the progress stays as it was.
  const auto mission = spot->CreatedNpc()->GetComponent<MissionNpc>();
  if (mission) {
    mission->ExcuteAction();
    Step();
    Confirm();
    ASSERT_NE(mission->Progress(), MissionResult::InvalidMissionID);
  }
  const auto progress = spot->StorageData().missionResult;

  // The run is built anew from what was stored, so the room and the spot must be looked up again.
  Continue(run->GenerateStorageData());
  RunShortcuts::MoveHeroInto(*RunShortcuts::FindRoom("Wayside"));
  Step(2);
  spot = Scenes::FindComponent<DungeonNpcRandomController>();
  ASSERT_TRUE(spot && spot->CreatedNpc());
  EXPECT_EQ(spot->CreatedNpc()->Name(), dweller);
  EXPECT_EQ(spot->StorageData().offsetIndex, place);
  EXPECT_EQ(spot->StorageData().missionResult, progress);
}

}  // namespace
}  // namespace dungeon
