/*
 * Draws enemy kinds from a small weighted table, and checks their shares and the error when no
 * kind is allowed.
 */
#include "dungeon/waves/spawn_type_pool.h"

#include <map>

#include "support/engine_test.h"

namespace dungeon {
namespace {

using SpawnTypePoolTest = EngineTest;

TEST_F(SpawnTypePoolTest, DrawsAllowedKindsByWeightAndGivesTheRestToTheLastOfThem) {
  std::vector<RandomEnemyType> kinds{{"Common", 3, 0}, {"Rare", 1, 2}, {"Barred", 50, 1}};
  RandomEnemyType::SetupRandomConfig(kinds, std::vector{2});
  kinds[1].normalizedProbability = 0.8f;
  std::map<std::string, int> drawn;
  for (int draw = 0; draw < 2000; ++draw) ++drawn[RandomEnemyType::GetRandomConfig(kinds)];
  // Barred's 1 is not in {2}, so its 50 does not count: 2000 * 3 / (3 + 1) = 1500.
  EXPECT_NEAR(drawn["Common"], 1500, 80);
  EXPECT_EQ(drawn["Common"] + drawn["Rare"], 2000);

  kinds.erase(kinds.begin());
  RandomEnemyType::SetupRandomConfig(kinds, std::vector{7});
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Invalid weight"));
}

}  // namespace
}  // namespace dungeon
