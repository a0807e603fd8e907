/*
 * Lays out floors from seeds and checks their shape, their repeatability and what is left when a
 * room finds no place. The fixture swaps in a tiny set of templates of one size, so that a layout
 * can be written as a short sketch and compared. A floor is brought back from its seed and the
 * number of draws made before it, so the order and the number of draws matter as much as the
 * rooms. The soak at the end uses the real level templates and lays out each floor twice.
 */
#include "dungeon/layout/dungeon_builder.h"

#include <algorithm>
#include <limits>

#include "data/saves/game_storage_message.h"
#include "dungeon/layout/room.h"
#include "dungeon/layout/room_container.h"
#include "dungeon/layout/room_template.h"
#include "support/engine_test.h"

namespace dungeon {
namespace {

/// Rooms of 2 by 2 cells with a door in each side; the last normal one is for spawn level 2.
constexpr std::string_view kTinyLevel = R"({
  "RoomContainer": {"startTemplate": "A", "configs": [{"sourceTemplate": ["A", "B", "C"], "bossTemplate": ["Boss"],
                    "checkPoint": ["Exit"], "bossCheckPoint": "Exit"}]},
  "/A": {"RoomTemplate": {"roomContainer": ["1", "2", "3"]}, "/1": {}, "/2": {}, "/3": {}},
  "/B": {"RoomTemplate": {}}, "/C": {"RoomTemplate": {"spwanLevel": 2}},
  "/Boss": {"RoomTemplate": {}}, "/Exit": {"RoomTemplate": {}}
})";

class DungeonBuilderTest : public EngineTest {
 protected:
  // Call this before any layout, as it gives the builder its container. Size and doors are set
  // here for each template: a room 2 cells wide has its north door at 1,2, the middle of its top
  // side.
  void UseTinyLevel(std::string_view level = kTinyLevel) {
    builder->container = Spawn(level)->GetComponent<RoomContainer>();
    for (const Ref<RoomTemplate>& room : builder->container->GetComponentsInChildren<RoomTemplate>()) {
      room->size = {2, 2};
      room->doorList = {
          {1, 2, Direction::North}, {2, 1, Direction::East}, {1, 0, Direction::South}, {0, 1, Direction::West}};
    }
  }

  static std::string Name(const Room& room) { return room.roomTemplate->Self().Name(); }

  // Rooms appear in the order they were built, so two sketches match only if the same templates
  // were placed at the same spots in the same order.
  std::string Sketch() const {
    std::string sketch;
    for (const auto& room : builder->BuiltRooms())
      sketch += fmt::format("{} {},{}; ", Name(*room), room->XPos(), room->YPos());
    return sketch;
  }

  /// The rooms that can be walked to without entering one of that name.
  DungeonBuilder::Rooms Reachable(std::string_view avoided) const {
    // The list is both the result and the queue of rooms still to look at. It grows inside the
    // loop, so it is walked by index, as iterators would not survive a push. The start room is put
    // in without a look at its name.
    DungeonBuilder::Rooms found{builder->StartRoom()};
    for (size_t index = 0; index < found.size(); ++index) {
      for (const auto& [side, link] : found[index]->connectedRooms) {
        const auto room = link.lock();
        if (Name(*room) != avoided && std::ranges::count(found, room) == 0) found.push_back(room);
      }
    }
    return found;
  }

  /// Rooms, and corridors a cell wide, as rectangles in metres that leave out their shared ends.
  bool AnythingOverlaps() const {
    std::vector<glm::ivec4> areas;
    for (const auto& room : builder->BuiltRooms()) {
      // A cell is 4 metres wide, hence the factor.
      areas.push_back(glm::ivec4{room->Left(), room->Bottom(), room->Right() + 1, room->Top() + 1} * 4);
      for (const Room::CorridorData& door : room->ConnectCorridorData()) {
        const int x = door.doorX * 4, z = door.doorY * 4;
        // Only north and east doors add a corridor, since its far end is the south or west door of
        // the next room and would add it again. A north door at cell 10,5 gives x from 38 to 42
        // and z from 21 to 35.
        if (door.doorDirection == Direction::North) areas.emplace_back(x - 2, z + 1, x + 2, z + 15);
        if (door.doorDirection == Direction::East) areas.emplace_back(x + 1, z - 2, x + 15, z + 2);
      }
    }
    for (size_t first = 0; first < areas.size(); ++first) {
      for (size_t second = 0; second < first; ++second) {
        const glm::ivec4 a = areas[first], b = areas[second];
        // Areas that merely touch count as overlapping too, which is why the corridors stop a
        // metre short of the rooms they join.
        if (a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w) return true;
      }
    }
    return false;
  }

  Ref<DungeonBuilder> builder = Spawn(R"({"DungeonBuilder": {}})")->GetComponent<DungeonBuilder>();
};

TEST_F(DungeonBuilderTest, DrawsTheNumbersThatStoredRunsRelyOn) {
  struct Case {
    int seed, first, twoHundredth;
  };
  for (const Case& known : {Case{0, 1559595546, 2089259456},
                            {90342, 1447356185, 820958902},
                            {2000000000, 224431583, 2015953593},
                            {std::numeric_limits<int>::min(), 1559595546, 2089259454}}) {
    // A negative offset skips nothing, so the next draw is the first of the seed. With its bounds
    // the wrong way round the draw is not reduced to a range: seed 0 gives 3 + 1559595546.
    builder->InitRandom(known.seed, -3);
    EXPECT_EQ(builder->RandomNext(7, 3), 3 + known.first);
    builder->InitRandom(known.seed, 199);
    // After 199 skipped draws this is the 200th, brought into a range of 1000 that begins at -5:
    // for seed 0, 2089259456 leaves 456 and gives 451. Skipped draws count towards the offset,
    // which is then 200.
    EXPECT_EQ(builder->RandomNext(-5, 995), known.twoHundredth % 1000 - 5);
    EXPECT_EQ(builder->RandomOffset(), 200);
  }
}

TEST_F(DungeonBuilderTest, TakesItsDrawsInTheOrderThatStoredRunsRelyOn) {
  UseTinyLevel();
  builder->bossRoomCount = 1;
  builder->InitRandom(7, 0);
  ASSERT_TRUE(builder->LayOutFloor());
  // Neighbours lie 6 cells apart, 2 for the room and 4 for the corridor. The boss room joins the
  // room at 76,64 and the exit joins the boss room.
  EXPECT_EQ(Sketch(), "A 76,64; C 52,64; B 70,70; C 58,64; B 70,64; A 64,64; Boss 76,70; Exit 76,76; ");
  // The count is pinned as well, because one more draw could leave this sketch as it is and still
  // change the floors that follow.
  EXPECT_EQ(builder->RandomOffset(), 19);
}

TEST_F(DungeonBuilderTest, ABlockedWalkIsNotTakenForAPlacedRoom) {
  UseTinyLevel();
  builder->BuildDungeonData();
  // The length changes only after the six normal rooms stand, so it is the boss room's walk that
  // finds no place.
  builder->corridorLength = {500, 501};
  EXPECT_FALSE(builder->InitBossAndTreasureRoom());
  EXPECT_EQ(builder->CheckPointRoom(), nullptr);
  EXPECT_EQ(builder->BuiltRooms().size(), 6u);
}

// The item teleporter's room is grown last, and the exit from it: a floor where it finds no place is not whole, and
// the run builds that floor again.
TEST_F(DungeonBuilderTest, AFloorIsWholeOnlyWithItsItemTeleportersRoom) {
  std::string level(kTinyLevel);
  // The 24 characters replaced are the whole bossCheckPoint entry, and the new template goes in
  // before the last brace, as one more child of the level.
  level.replace(level.find(R"("bossCheckPoint": "Exit")"), 24,
                R"("bossCheckPoint": "Exit", "itemTeleporter": ["Post"])");
  level.insert(level.rfind('}'), R"(, "/Post": {"RoomTemplate": {}})");
  for (const auto& [side, placed] : {std::pair{2, true}, {300, false}}) {
    SCOPED_TRACE(side);
    UseTinyLevel(level);
    // A room of 2 cells fits, one of 300 does not. In both cases the rooms before it stay and the
    // exit is still there.
    builder->container->Self().FindDescendant("Post")->GetComponent<RoomTemplate>()->size = {side, side};
    builder->InitRandom(7, 0);
    builder->BuildDungeonData();
    builder->itemTeleporterCount = 1;
    EXPECT_EQ(builder->InitBossAndTreasureRoom(), placed);
    const auto posts =
        std::ranges::count_if(builder->BuiltRooms(), [](const auto& room) { return Name(*room) == "Post"; });
    EXPECT_EQ(posts, placed ? 1 : 0);
    EXPECT_NE(builder->CheckPointRoom(), nullptr);
    builder->Release();
  }
}

TEST_F(DungeonBuilderTest, KeepsTheShortLayoutOfAGridThatIsTooSmall) {
  UseTinyLevel();
  builder->mapSize = {8, 8};
  builder->BuildDungeonData();
  // Only the start room finds a place. It is kept, without corridors, and the error names the seed
  // the builder has when InitRandom was not called.
  EXPECT_EQ(builder->BuiltRooms().size(), 1u);
  EXPECT_TRUE(builder->StartRoom()->ConnectCorridorData().empty());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Create room fail :random seed = 90342")));
}

TEST_F(DungeonBuilderTest, DrawsOnlyRoomsOfTheFloorsSpawnLevels) {
  UseTinyLevel();
  for (const int level : {1, 2}) {
    builder->container->SetFloorRules({.spawnLevels = std::vector{level}});
    std::string drawn;
    for (int draw = 0; draw < 30; ++draw)
      drawn += builder->container->GetRandomRoom(RoomTemplateType::Normal).Self().Name();
    // C alone asks for level 2, so it must be missing from thirty draws at level 1 and turn up at
    // least once at level 2.
    EXPECT_EQ(drawn.find('C') != std::string::npos, level == 2);
  }
}

TEST_F(DungeonBuilderTest, AStoredRunTakesUpTheVariantsWhereItsFloorBegan) {
  UseTinyLevel();
  RoomContainer& level = *builder->container;
  const auto nextVariants = [&](int count) {
    std::string names;
    while (count-- > 0) names += level.startTemplate->SimulateCreateRoom()->Name();
    return names;
  };
  const std::string first = nextVariants(1);
  // Marks the place in the order of variants where the floor begins, after one has been handed
  // out.
  level.SaveCurrentRemoveIndex();
  const std::string rest = nextVariants(2);
  EXPECT_THAT(first + rest, testing::UnorderedElementsAre('1', '2', '3'));

  data::GameStorageMessage stored;
  level.SerializeConfigTemplate(stored);
  level.ClearData();
  level.DeserializeConfigTemplate(stored);
  // The restored level goes on from the mark and then comes round: if the first was 2 and the rest
  // 3 and 1, it now gives 3, 1, 2.
  EXPECT_EQ(nextVariants(3), rest + first);
  // Six variants were handed out for three draws, so the stored order is taken up without drawing
  // again.
  EXPECT_EQ(builder->RandomOffset(), 3);
}

class LevelLayoutSoakTest : public DungeonBuilderTest, public testing::WithParamInterface<std::string> {};

TEST_P(LevelLayoutSoakTest, EveryFloorIsWholeAndComesBackFromItsSeed) {
  builder->container = Instantiate(Templates::Load<RoomContainer>("Level/" + GetParam()));
  builder->businessManCount = 1;
  for (int seed = 0; seed < 2000; ++seed) {
    // The largest product, 1999 * 1000003, still fits in an int. The generator is set once for a
    // seed, and its five floors go on from one another's draws.
    builder->InitRandom(seed * 1000003, 0);
    for (int floor = 1; floor <= 5; ++floor) {
      SCOPED_TRACE(fmt::format("seed {} floor {}", builder->RandomSeed(), floor));
      const bool bossFloor = floor == 5;
      builder->buildStartRoom = floor == 1;
      builder->bossRoomCount = bossFloor;
      // One of the first four floors goes without a treasure room, chosen by the seed: for seed 6
      // it is floor 3.
      builder->treasureRoomCount = !bossFloor && floor != seed % 4 + 1;
      builder->container->SetFloorRules({bossFloor, std::nullopt});
      const int offset = builder->RandomOffset();

      ASSERT_TRUE(builder->LayOutFloor());
      ASSERT_FALSE(AnythingOverlaps());
      ASSERT_EQ(Reachable("").size(), builder->BuiltRooms().size());
      // On a boss floor the exit can be reached only through the boss room, on the others without
      // it.
      ASSERT_EQ(std::ranges::count(Reachable("Boss"), builder->CheckPointRoom()), bossFloor ? 0 : 1);
      const std::string sketch = Sketch();
      // Goes back to the draw at which this floor began. The second layout makes the same draws,
      // so the next floor starts where it would have anyway.
      builder->InitRandom(builder->RandomSeed(), offset);
      builder->LayOutFloor();
      ASSERT_EQ(Sketch(), sketch);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLayoutSoakTest, testing::Values("Prison", "Garden", "City", "Abyss"),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace dungeon
