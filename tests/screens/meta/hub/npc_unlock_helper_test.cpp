/*
 * Checks that a character stands in the hub only when a mission that unlocks it has been claimed.
 * The constructor adds mission 900 with Smith as its reward, SetMission gives the player a record
 * of it, and the helper then switches its own object on or off.
 */
#include "screens/meta/hub/npc_unlock_helper.h"

#include "data/config/game_data_set.h"
#include "data/records/state_message.h"
#include "game_support/game_test.h"
#include "server/game/offline_game.h"

namespace screens {
namespace {

class NpcUnlockHelperTest : public foundation::GameTest {
 protected:
  NpcUnlockHelperTest() {
    auto row = std::make_shared<data::AchievementMissionData>();
    row->MissionID = 900;
    row->RewardType = data::RewardType::UnlockNpc;
    row->UnlockNpcID = "Smith";
    data::GameDataSet::Instance().achievementMissionDataDictionary.TryAdd(900, row);
  }

  // May be called again for the same mission, as the first test does to go from Completed to
  // Claimed. PushAll comes last, once the record is complete.
  static void SetMission(data::MissionState state) {
    auto& missions = Game().state->AchivementMissionItems();
    missions.TryAdd(900, std::make_shared<data::MissionItem>());
    missions.At(900)->SetMissionID(900);
    missions.At(900)->SetState(state);
    PushAll();
  }
  Ref<SceneObject> SpawnNpc(const char* id) {
    // Doubled braces are literal ones for fmt, so "Smith" gives {"NpcUnlockHelper":
    // {"unlockNpcID": "Smith"}}.
    const Ref<SceneObject> npc = Spawn(fmt::format(R"({{"NpcUnlockHelper": {{"unlockNpcID": "{}"}}}})", id));
    Step(2);
    return npc;
  }
};

TEST_F(NpcUnlockHelperTest, ACharacterComesOnceTheAchievementThatBringsItIsClaimed) {
  SetMission(data::MissionState::Completed);
  const Ref<SceneObject> smith = SpawnNpc("Smith");
  EXPECT_FALSE(smith->Active());
  SetMission(data::MissionState::Claimed);
  Step();
  EXPECT_TRUE(smith->Active());
}

TEST_F(NpcUnlockHelperTest, ACharacterWithoutARecordOrAMissionStaysAway) {
  EXPECT_FALSE(SpawnNpc("Smith")->Active()) << "no record of the mission";
  SetMission(data::MissionState::Claimed);
  EXPECT_FALSE(SpawnNpc("Bard")->Active()) << "no mission brings it";
  // This Smith is spawned after the claim, so the helper must also read a state that was settled
  // before it arrived.
  EXPECT_TRUE(SpawnNpc("Smith")->Active());
}

}  // namespace
}  // namespace screens
