/*
 * Checks how missions and achievements are sorted, shown, claimed and reset. Two tests build item
 * models straight from a config row and a record, with no scene. The others spawn a hub over an
 * offline game, change a mission's state in the game's own record, push it, and then read the
 * outcome from the view model, the red points and the player's soul. SpawnHub has to come before
 * DailyModel or any use of the view model, since it sets the pointer they read.
 */
#include "screens/meta/missions/daily_mission_view_model.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "data/records/state_message.h"
#include "data/red_points/red_point_manager.h"
#include "foundation/time/time_utility.h"
#include "game_support/game_test.h"
#include "server/game/offline_game.h"
#include "shell/boxes/message_box_manager.h"

namespace screens {
namespace {

using data::MissionState;
using data::ObserverType;

class DailyMissionTest : public foundation::GameTest {
 protected:
  void SpawnHub() {
    Spawn(R"({
      "/UI": {
        "base": "Shell/Root", "/ViewModels": {"DailyMissionViewModel": {}}, "/RedPoints": {"base": "Hub/RedPoints"},
        "/#Panels": {"/MissionMessageBox": {"base": "Missions/MissionBox"}}
      }
    })");
    Step(2);
    missions = DailyMissionViewModel::Instance();
  }

  /// The day's missions of the server, as the mirror shows them.
  static data::MissionItem& Daily(int index) {
    // Hands out the game's own record by reference, so a change through it is a change of the game
    // state. The index counts in the container's order and is not checked, so it must be below the
    // number of daily missions.
    return *std::next(Game().state->DailyMissionItems().begin(), index)->second;
  }
  // The record is changed first and pushed second. The push is what lets a test check the red
  // points straight afterwards, with no Step between.
  static void SetState(data::MissionItem& mission, MissionState state) {
    mission.SetState(state);
    PushAll();
  }
  // Matches on the id in the model's config row and gives null when no mission has it, so callers
  // assert on the result before using it.
  std::shared_ptr<MissionItemModel> DailyModel(int missionID) const {
    for (const auto& model : missions->DailyMissions()) {
      if (model->NestData()->MissionID == missionID) return model;
    }
    return nullptr;
  }
  static bool Lit(ObserverType observer) { return data::RedPointManager::Instance()->IsLit(observer); }

  Ref<DailyMissionViewModel> missions;
};

TEST(MissionItemModelTest, ProgressIsHeldToTheTargetAndTheTutorialIsOneStep) {
  struct Case {
    data::KPIType type;
    int value;
    MissionState state;
    const char* shown;
    float progress;
  };
  // The target is 10 in all four rows. A kill count of 4 gives 4/10, and 15 is cut to 10/10 with a
  // progress of 1. The tutorial ignores both numbers: a value of 7 still reads 0/1 while
  // uncompleted, and a value of 0 reads 1/1 once claimed, so its state alone decides.
  for (const Case& c : std::vector<Case>{{data::KPIType::MeleeKill, 4, MissionState::Uncompleted, "4/10", 0.4f},
                                         {data::KPIType::MeleeKill, 15, MissionState::Completed, "10/10", 1},
                                         {data::KPIType::FinishTutorial, 7, MissionState::Uncompleted, "0/1", 0},
                                         {data::KPIType::FinishTutorial, 0, MissionState::Claimed, "1/1", 1}}) {
    auto row = std::make_shared<data::DailyMissionData>();
    row->Type = c.type;
    row->TargetValue = 10;
    auto record = std::make_shared<data::MissionItem>();
    record->SetCurrentValue(c.value);
    record->SetState(c.state);
    const DailyMissionItemModel model(row, record);
    EXPECT_EQ(model.ProgressDesc(), c.shown);
    EXPECT_FLOAT_EQ(model.Progress(), c.progress) << c.shown;
  }
}

TEST(MissionItemModelTest, TheListsShowWhatCanBeClaimedFirstAndWhatIsDoneLast) {
  std::vector<std::shared_ptr<MissionItemModel>> models;
  // Id 3 is listed twice with different states, which shows that the state outranks the id: the
  // uncompleted 3 lands before 12, while the claimed 3 lands at the very end, behind 1.
  for (const auto& [id, state] : std::vector<std::pair<int, MissionState>>{{12, MissionState::Uncompleted},
                                                                           {3, MissionState::Claimed},
                                                                           {3, MissionState::Uncompleted},
                                                                           {20, MissionState::Completed},
                                                                           {1, MissionState::Claimed},
                                                                           {7, MissionState::Completed}}) {
    auto row = std::make_shared<data::DailyMissionData>();
    row->MissionID = id;
    auto record = std::make_shared<data::MissionItem>();
    record->SetMissionID(id);
    record->SetState(state);
    models.push_back(std::make_shared<DailyMissionItemModel>(row, record));
  }
  // CompareMissions gives a three-way result, and testing it for less than zero turns it into the
  // ordering that the sort needs. No two entries share both id and state, so the expected order
  // does not hang on the sort being stable.
  std::ranges::stable_sort(
      models, [](const auto& a, const auto& b) { return DailyMissionViewModel::CompareMissions(*a, *b) < 0; });
  std::vector<std::pair<int, MissionState>> order;
  for (const auto& model : models) order.emplace_back(model->NestData()->MissionID, model->MissionState());
  EXPECT_THAT(order, testing::ElementsAre(
                         testing::Pair(7, MissionState::Completed), testing::Pair(20, MissionState::Completed),
                         testing::Pair(3, MissionState::Uncompleted), testing::Pair(12, MissionState::Uncompleted),
                         testing::Pair(1, MissionState::Claimed), testing::Pair(3, MissionState::Claimed)));
}

TEST_F(DailyMissionTest, AFinishedMissionLightsItsRedPointsUntilItsSoulIsClaimed) {
  SpawnHub();
  data::MissionItem& mission = Daily(0);
  const auto model = DailyModel(mission.MissionID());
  ASSERT_TRUE(model);
  // An unfinished mission refuses its command and leaves the menu's icon dark, which is the
  // baseline for the changes below.
  EXPECT_FALSE(model->SelectCommand()->CanExecute());
  EXPECT_FALSE(Lit(ObserverType::MainMenuMissionIcon));

  SetState(mission, MissionState::Completed);
  EXPECT_TRUE(Lit(ObserverType::MainMenuMissionIcon));
  EXPECT_TRUE(Lit(ObserverType::DailyMissionIcon));
  // The achievements have a red point of their own, which a finished daily mission must not light.
  EXPECT_FALSE(Lit(ObserverType::AchivementMissionIcon));

  int flights = 0;
  Object listener;
  // Adding the bool counts 1 for true and nothing for false, so a total of 1 means that the event
  // fired with true exactly once.
  model->TriggerEvent()->Add(&listener, [&](bool fly) { flights += fly; });
  // Read before the claim, so the checks compare a difference and hold whatever the player starts
  // with.
  const int64_t soul = data::PlayerCharacter::Instance().Soul();
  model->SelectCommand()->Execute();
  const auto [result] = Await(Facade().ReplyGetMissionRewardEvent);
  EXPECT_EQ(result, server::MissionResult::Success);
  EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), soul + model->RewardSoulCount());
  EXPECT_EQ(model->MissionState(), MissionState::Claimed);
  EXPECT_EQ(flights, 1);
  EXPECT_FALSE(Lit(ObserverType::MainMenuMissionIcon));
  EXPECT_FALSE(Lit(ObserverType::DailyMissionIcon));

  // The second claim goes straight to the server, past the model's command. The reply must be a
  // refusal and the soul must still be the starting amount plus one reward.
  Server().GetMissionReward(mission.MissionID(), data::MissionType::Daily);
  EXPECT_EQ(std::get<0>(Await(Facade().ReplyGetMissionRewardEvent)), server::MissionResult::AlreadyClaimed);
  EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), soul + model->RewardSoulCount());
}

TEST_F(DailyMissionTest, TheDailyResetTakesBackYesterdaysUnclaimedRewardAndRestartsTheCountdown) {
  SpawnHub();
  SetState(Daily(0), MissionState::Completed);
  ASSERT_TRUE(Lit(ObserverType::DailyMissionIcon));
  shell::MessageBoxManager::Instance()->Open("MissionMessageBox");
  Step(2);

  const DateTime now = TimeUtility::Now();
  // Date() drops the time of day, so the sum is what is left until midnight, plus half a second to
  // be past it. At 18:00 that makes six hours and half a second.
  Sleep(now.Date() + TimeSpan::FromDays(1) - now + TimeSpan::FromSeconds(0.5));
  Step(2);
  EXPECT_FALSE(Lit(ObserverType::DailyMissionIcon)) << "yesterday's missions can no longer be claimed";
  EXPECT_FALSE(Lit(ObserverType::MainMenuMissionIcon));
  // Equal counts show that the new day's models replaced the old ones instead of being added to
  // them.
  EXPECT_EQ(missions->DailyMissions().Count(), Game().state->DailyMissionItems().Count());
  for (const auto& model : missions->DailyMissions()) EXPECT_EQ(model->MissionState(), MissionState::Uncompleted);
  // The countdown starts again from one full day. Running 1.05 seconds then takes off one whole
  // second, with a small margin, and gives 23:59:59.
  EXPECT_EQ(missions->RemainTime(), TimeSpan::FromDays(1));
  RunFor(1.05f);
  EXPECT_EQ(missions->CountDown(), "23:59:59");
}

TEST_F(DailyMissionTest, ClaimingTheAchievementOfATraderSaysWhoHasCome) {
  // The reference is taken before the hub is spawned and read again after the claim, so it relies
  // on the game keeping the same record object throughout.
  auto& record = *Game().state->AchivementMissionItems().At(216);
  SpawnHub();
  SetState(record, MissionState::Completed);
  EXPECT_TRUE(Lit(ObserverType::AchivementMissionIcon));
  std::shared_ptr<AchivementItemModel> model;
  for (const auto& achievement : missions->AchivementMissions()) {
    if (achievement->NestData()->MissionID == 216) model = achievement;
  }
  ASSERT_TRUE(model);
  // With the mission box already open, finding GeneralMessageBox as the current one shows that the
  // claim itself brought up a further box.
  shell::MessageBoxManager::Instance()->Open("MissionMessageBox");
  Step(2);
  model->SelectCommand()->Execute();
  Step(3);
  EXPECT_EQ(record.State(), MissionState::Claimed);
  EXPECT_EQ(shell::MessageBoxManager::Instance()->CurrentOpenMSG(), "GeneralMessageBox");
  EXPECT_FALSE(Lit(ObserverType::AchivementMissionIcon));
}

}  // namespace
}  // namespace screens
