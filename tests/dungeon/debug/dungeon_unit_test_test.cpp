#include "dungeon/debug/dungeon_unit_test.h"

#include <cstdlib>

#include "dungeon/layout/dungeon_builder.h"
#include "dungeon/layout/room_container.h"
#include "engine/assets/content.h"
#include "support/engine_test.h"

namespace dungeon {
namespace {

/// A few hundred seeds here; WYRMVALE_FLOOR_SOAK_SEEDS asks for more, as a long soak does.
int SeedCount() {
  const char* wanted = std::getenv("WYRMVALE_FLOOR_SOAK_SEEDS");
  return wanted ? std::atoi(wanted) : 200;
}

/// Every level that a run goes through: those with a room container, but the tutorial.
std::vector<std::string> RunLevels() {
  std::vector<std::string> levels = Content::List("templates/Level");
  std::erase(levels, "Tutorial");
  return levels;
}

class DungeonUnitTestTest : public EngineTest {
 protected:
  Ref<DungeonUnitTest> MakeSoak(std::string_view level) {
    const Ref<DungeonUnitTest> soak =
        Spawn(R"({"DungeonBuilder": {}, "DungeonUnitTest": {}})")->GetComponent<DungeonUnitTest>();
    soak->builder = soak->GetComponent<DungeonBuilder>();
    soak->container = Instantiate(Templates::Load<RoomContainer>(fmt::format("Level/{}", level)));
    return soak;
  }
};

TEST_F(DungeonUnitTestTest, EveryLevelBuildsTheFloorsOfWholeRunsWithAllTheirSpecialRooms) {
  ASSERT_GE(RunLevels().size(), 3u);
  for (const std::string& level : RunLevels()) {
    const Ref<DungeonUnitTest> soak = MakeSoak(level);
    soak->maxCount = SeedCount() - 1;
    EXPECT_EQ(soak->DoUnitTest(), DungeonUnitTest::BuildResult::Success)
        << level << ": seed " << soak->StartSeed() << ", level " << soak->ErrorMainDungeon() << ", floor "
        << soak->ErrorSubDungeon();
    EXPECT_EQ(soak->StartSeed(), SeedCount()) << level;
  }
}

// On a grid too small for the floor's rooms the exit finds no place: the first floor fails, and the soak names it.
TEST_F(DungeonUnitTestTest, AFloorThatLacksRoomsStopsTheSoakAtItsSeedAndFloor) {
  const Ref<DungeonUnitTest> soak = MakeSoak("Prison");
  soak->builder->mapSize = {24, 24};
  soak->builder->maxRoomsCount = 12;
  soak->startSeed = 41;
  EXPECT_EQ(soak->DoUnitTest(), DungeonUnitTest::BuildResult::NoTransferRoom);
  EXPECT_EQ(soak->StartSeed(), 41);
  EXPECT_EQ(soak->ErrorMainDungeon(), 1);
  EXPECT_EQ(soak->ErrorSubDungeon(), 1);
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("NoTransferRoom: seed 41, level 1, floor 1")));
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Create room fail")));
}

}  // namespace
}  // namespace dungeon
