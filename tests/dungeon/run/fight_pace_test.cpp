#include "data/saves/game_storage_message.h"
#include "engine/core/random.h"
#include "game_support/run_test.h"

namespace dungeon {
namespace {

/// What a hero who stands still loses in a room's first seconds, summed over a few floors. Each floor is stored once
/// and continued at every frame rate, so that the rates meet the same rooms: a floor built anew would draw its rooms
/// from dice that the frames before it had rolled differently.
class FightPaceTest : public RunTest {
 protected:
  static constexpr float kStandSeconds = 8;

  float HealthLostIn(const std::shared_ptr<data::GameStorageMessage>& floor, uint64_t seed) {
    Continue(floor);
    RunUntilPlaying();
    Random::Shared() = RandomStream(seed);
    hero->RecoverHP(1e6f);
    GoTo("Fight");
    AwaitWave();
    const float before = hero->HP();
    RunFor(kStandSeconds);
    return before - hero->HP();
  }
};

TEST_F(FightPaceTest, AFightCostsAsMuchAtFifteenThirtyAndSixtyFramesASecond) {
  StartAt();
  constexpr std::array<uint64_t, 4> kSeeds{11, 12, 13, 14};
  std::vector<std::shared_ptr<data::GameStorageMessage>> floors;
  for (const uint64_t seed : kSeeds) {
    Random::Shared() = RandomStream(seed);
    run->JumpToFloor(1, 3);
    RunUntilPlaying();
    floors.push_back(run->GenerateStorageData());
  }
  std::map<int, float> lost;
  for (const int rate : {60, 30, 15}) {
    SetFrameRate(rate);
    for (size_t index = 0; index < kSeeds.size(); ++index) lost[rate] += HealthLostIn(floors[index], kSeeds[index]);
  }
  ASSERT_GT(lost[60], 0);
  for (const int rate : {30, 15}) {
    SCOPED_TRACE(rate);
    EXPECT_NEAR(lost[rate] / lost[60], 1, 0.3f) << lost[rate] << " against " << lost[60];
  }
}

}  // namespace
}  // namespace dungeon
