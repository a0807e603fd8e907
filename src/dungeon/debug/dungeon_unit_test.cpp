/*
 * Generates dungeons for a run of seeds and checks each floor as soon as it is built. For one seed
 * it walks the levels, draws a plan of special rooms per level, turns the plan into the builder's
 * room counts, builds, and compares the outcome with the number those counts imply. The two error
 * fields are also the loop counters, so an early return leaves them on the floor that failed.
 */
#include "dungeon/debug/dungeon_unit_test.h"

#include "dungeon/layout/dungeon_builder.h"
#include "dungeon/layout/room.h"
#include "dungeon/layout/room_container.h"

namespace dungeon {
namespace {

constexpr int kBuildTries = 10;
constexpr int kPlannedRooms = 2;

}  // namespace

REGISTER_TYPE(DungeonUnitTest, Component);

void DungeonUnitTest::Describe(Type<DungeonUnitTest>& type) {
  type.Fields<&DungeonUnitTest::builder, &DungeonUnitTest::container, &DungeonUnitTest::mainDungeonLevel,
              &DungeonUnitTest::subDungeonLevel, &DungeonUnitTest::startSeed, &DungeonUnitTest::maxCount>();
  type.Getters<&DungeonUnitTest::StartSeed, &DungeonUnitTest::ErrorMainDungeon, &DungeonUnitTest::ErrorSubDungeon>();
  type.Methods<&DungeonUnitTest::DoUnitTest>();
}

DungeonUnitTest::BuildResult DungeonUnitTest::DoUnitTest() {
  builder->container = container;
  // The counters are fields, and a failure returns before they step, so a second call starts with
  // the failing seed again.
  for (; maxCount >= 0; --maxCount, ++startSeed) {
    // Seeded once per seed, not per level: to repeat a failure on level 3, run the same seed from
    // level 1.
    builder->InitRandom(startSeed, 0);
    const BuildResult result = TestGeneration();
    if (result != BuildResult::Success) {
      Log::Warning("{}: seed {}, level {}, floor {}", EnumName(result), startSeed, errorMainDungeon, errorSubDungeon);
      return result;
    }
  }
  return BuildResult::Success;
}

DungeonUnitTest::BuildResult DungeonUnitTest::TestGeneration() {
  for (errorMainDungeon = 1; errorMainDungeon <= mainDungeonLevel; ++errorMainDungeon) {
    container->ClearData();
    const Plan plan = DrawPlan();
    for (errorSubDungeon = 1; errorSubDungeon <= subDungeonLevel; ++errorSubDungeon) {
      const bool first = errorSubDungeon == 1;
      if (first) {
        container->SetConfigWithIndex(0);
      } else {
        container->RandomConfig();
      }
      builder->buildStartRoom = first;
      container->SetFloorRules({errorSubDungeon == subDungeonLevel, std::nullopt});
      const int specialRooms = SetRoomCounts(plan, errorSubDungeon);
      // At most ten builds, ending at the first where the boss and treasure rooms could be set up.
      // If none succeeds, the last build stays and `CheckFloor` judges it.
      for (int attempt = 0; attempt < kBuildTries; ++attempt) {
        builder->BuildDungeonData();
        if (builder->InitBossAndTreasureRoom()) break;
      }
      if (const BuildResult result = CheckFloor(specialRooms); result != BuildResult::Success) return result;
    }
  }
  return BuildResult::Success;
}

DungeonUnitTest::Plan DungeonUnitTest::DrawPlan() {
  // One slot more than there are floors, so that floors can be used as indices from 1. Slot 0
  // stays empty.
  Plan plan{std::vector<std::optional<RoomTemplateType>>(subDungeonLevel + 1)};
  std::vector<int> candidates;
  // With five floors the candidates are 1 to 4. The last floor is left out because it gets the
  // boss below.
  for (int subLevel = 1; subLevel < subDungeonLevel; ++subLevel) candidates.push_back(subLevel);
  std::vector<RoomTemplateType> kinds{RoomTemplateType::Treasure, RoomTemplateType::BusinessMan,
                                      RoomTemplateType::ItemTeleporter};
  // Floor and kind are both erased once drawn, so no floor is planned twice and no kind repeats:
  // two of the three kinds are used. With a single candidate floor the loop ends after one.
  for (int planned = 0; planned < kPlannedRooms && !candidates.empty(); ++planned) {
    const auto candidate = candidates.begin() + builder->RandomIndex(candidates.size());
    const auto kind = kinds.begin() + builder->RandomIndex(kinds.size());
    plan.kinds.at(*candidate) = *kind;
    candidates.erase(candidate);
    kinds.erase(kind);
  }
  // Drawn apart from the kinds, so it may name the floor planned as Treasure. `SetRoomCounts` lets
  // the plan win there.
  plan.withoutTreasure = builder->RandomNext(1, subDungeonLevel);
  plan.kinds.at(subDungeonLevel) = RoomTemplateType::Boss;
  return plan;
}

// The answer is one more than the counts set here add up to. A BusinessMan floor with treasure has
// 1 teleporter, 1 treasure room and 1 merchant, and answers 4; a boss floor has 1 and answers 2.
int DungeonUnitTest::SetRoomCounts(const Plan& plan, int subLevel) {
  DungeonBuilder& rooms = *builder;
  // The builder is shared by all floors, so counts left from the floor before must be cleared
  // first.
  rooms.bossRoomCount = rooms.treasureRoomCount = rooms.businessManCount = rooms.itemTeleporterCount = 0;
  rooms.npcRoomCount = 0;
  const std::optional<RoomTemplateType> kind = plan.kinds.at(subLevel);
  if (kind == RoomTemplateType::Boss) {
    rooms.bossRoomCount = 1;
    return 2;
  }
  rooms.itemTeleporterCount = 1;
  const bool treasure = kind == RoomTemplateType::Treasure || subLevel != plan.withoutTreasure;
  rooms.treasureRoomCount = treasure;
  if (kind == RoomTemplateType::BusinessMan) {
    rooms.businessManCount = 1;
    return treasure ? 4 : 3;
  }
  return treasure ? 3 : 2;
}

DungeonUnitTest::BuildResult DungeonUnitTest::CheckFloor(int specialRooms) const {
  const RoomContainer::ConfigData& config = container->CurrentConfig();
  const Ref<RoomTemplate> exit = config.checkPoint.empty() ? nullptr : config.checkPoint.front();
  const auto isExit = [&](const std::shared_ptr<Room>& room) {
    // The template is tested for null first, because `exit` is null when the config has no check
    // point, and a room without a template would otherwise match it.
    return room->roomTemplate && (room->roomTemplate == exit || room->roomTemplate == config.bossCheckPoint);
  };
  const auto isBoss = [&](const std::shared_ptr<Room>& room) {
    return std::ranges::count(config.bossTemplate, room->roomTemplate) > 0;
  };
  const DungeonBuilder::Rooms& built = builder->BuiltRooms();
  const auto checkPoint = std::ranges::find_if(built, isExit);
  if (checkPoint == built.end()) return BuildResult::NoTransferRoom;
  if (const auto boss = std::ranges::find_if(built, isBoss); boss != built.end()) {
    // Links are weak pointers. An expired one locks to null and so does not count as the way to
    // the exit.
    const bool joined = std::ranges::any_of((*boss)->connectedRooms,
                                            [&](const auto& link) { return link.second.lock() == *checkPoint; });
    if (!joined) return BuildResult::BossNoTransferRoom;
  }
  // The count must match exactly, so a surplus room fails too. With `maxRoomsCount` 10 and 3
  // special rooms, 13 must be built. `cmp_not_equal` compares the unsigned size with the signed
  // sum without converting either.
  if (std::cmp_not_equal(built.size(), builder->maxRoomsCount + specialRooms)) return BuildResult::NoEnoughRoom;
  return BuildResult::Success;
}

}  // namespace dungeon
