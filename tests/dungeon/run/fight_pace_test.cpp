#include "engine/core/random.h"
#include "game_support/run_test.h"

namespace dungeon {
namespace {

/// What a hero who stands still loses in a room's first seconds, summed over a few floors.
class FightPaceTest : public RunTest {
 protected:
  static constexpr float kStandSeconds = 8;

  float HealthLostOn(uint64_t seed) {
    Random::Shared() = RandomStream(seed);
    run->JumpToFloor(1, 3);
    RunUntilPlaying();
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
  std::map<int, float> lost;
  for (const int rate : {60, 30, 15}) {
    SetFrameRate(rate);
    for (const uint64_t seed : {11, 12, 13, 14}) lost[rate] += HealthLostOn(seed);
  }
  ASSERT_GT(lost[60], 0);
  for (const int rate : {30, 15}) {
    SCOPED_TRACE(rate);
    EXPECT_NEAR(lost[rate] / lost[60], 1, 0.3f) << lost[rate] << " against " << lost[60];
  }
}

}  // namespace
}  // namespace dungeon
