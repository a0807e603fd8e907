/*
 * Plays the rooms of a floor: doors that shut behind the hero, waves that come and end, the places
 * where enemies land, and the extras a room may hold. Most tests start a run, enter the room
 * called Fight and recycle its enemies in place of fighting them. The room opens when no enemy of
 * its waves is left, alive or on its way. The fixture also listens to the reports that the room
 * sends to the KPI manager.
 */
#include "combat/damage/damage_args.h"
#include "combat/damage/targets.h"
#include "dungeon/exits/rune_stone.h"
#include "dungeon/layout/floor_grid.h"
#include "dungeon/rooms/dungeon_door_trigger.h"
#include "dungeon/rooms/room_challenge_config_asset.h"
#include "dungeon/run/run_shortcuts.h"
#include "dungeon/waves/enemy_spawn_config_asset.h"
#include "dungeon/waves/pre_spawn_controller.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/reflect/serialize.h"
#include "game_support/run_test.h"
#include "screens/run/in_game_kpi_manager.h"
#include "shell/menus/screen_manager_ex.h"

namespace dungeon {
namespace {

using data::KPIType;
using testing::ElementsAre;

// A door lets the hero through while its collider is a trigger, so the room is shut only if no
// door has one. A single open door is enough to make it open.
bool IsShut(const RoomDataContainer& room) {
  return std::ranges::none_of(room.doorTriggers, [](auto& door) { return door->lockCollider->IsTrigger(); });
}

class RoomTest : public RunTest, public screens::IKPIDataContainer {
 protected:
  void UpdateKPIData(int, KPIType) override {}
  void UpdateKPIDataWithMax(int, KPIType) override {}
  // Keeps only the four kinds that tell of a room being found, in the order they come. Other
  // reports, such as kills, would get in the way of the exact comparison.
  void AddKPIData(int, KPIType type) override {
    using enum KPIType;
    if (type == ExploreRoom || type == HpLine || type == MpLine || type == OutTime) reports.push_back(type);
  }

  std::vector<KPIType> reports;
};

TEST_F(RoomTest, StaysShutThroughAllItsWavesAndIsFoughtOnce) {
  StartAt(2, 1, "Rarity");
  hero->SetPlayerInvicinble(1000);
  screens::InGameKPIManager::Instance().RegisterContainer(this);
  // One door that leads nowhere is shut with the others, and stays shut.
  RunShortcuts::FindRoom("Fight")->doorTriggers.back()->SetEnableDoor(false);
  RoomDataContainer& room = GoTo("Fight");
  for (int wave = 1; wave <= 3; ++wave) {
    // Waves count from 1, and the next one begins once the last is recycled.
    ASSERT_EQ(room.enemyAsset->GetWaveIndex(), wave);
    const auto enemies = AwaitWave();
    ASSERT_GE(enemies.size(), 4u);
    // Instance numbers start again at 1 in each wave and follow the order of the list.
    for (int id = 0; const auto& enemy : enemies) EXPECT_EQ(enemy->GetComponent<combat::IEnemy>()->InstanceID(), ++id);
    EXPECT_TRUE(IsShut(room));
    for (const auto& door : room.doorTriggers) EXPECT_TRUE(door->DoorIsLocked());
    for (const auto& enemy : enemies) EnemySpawner::Instance()->RecycleEnemy(enemy);
  }
  EXPECT_FALSE(IsShut(room));
  // After the fight a door stays locked only if it was disabled, as the last one was above.
  for (const auto& door : room.doorTriggers) EXPECT_EQ(door->DoorIsLocked(), door->isLocked);
  EXPECT_TRUE(hero->clearAllEnemy);

  // Entering again must neither shut the doors nor spawn anyone, nor report the room as found a
  // second time.
  room.EnterRoom();
  EXPECT_FALSE(IsShut(room) || room.enemySpawnController->IsBusy());
  EXPECT_THAT(reports, ElementsAre(KPIType::ExploreRoom, KPIType::HpLine, KPIType::MpLine, KPIType::OutTime));
}

TEST_F(RoomTest, ShutsBehindAHeroWhoWalksInAndHoldsHim) {
  StartAt();
  hero->SetPlayerInvicinble(1000);
  RoomDataContainer& room = *RunShortcuts::FindRoom("Fight");
  const DungeonDoorTrigger& door = *room.doorTriggers.at(0);
  // The direction is a vector on the floor plan, so its y becomes z in the world.
  const Vec3 out(UnitVector(door.direction).x, 0, UnitVector(door.direction).y);
  const auto walk = [&](Vec3 step) {
    // 28 steps of 0.25 make 7 metres: from 4 metres outside the door to 3 metres inside. The same
    // walk back would end outside again if the door did not hold him.
    for (int frame = 0; frame < 28; ++frame, Step()) hero->CharacterController()->Move(step);
  };
  hero->Self().SetPosition(door.TargetPosition() + out * 4.0f);
  walk(out * -0.25f);
  EXPECT_TRUE(IsShut(room));
  walk(out * 0.25f);
  EXPECT_LT(glm::dot(hero->Self().Position() - door.TargetPosition(), out), 0);
  EXPECT_TRUE(shell::ScreenManagerEx::Instance()->IsPanelOpened("ToastMessageBox"));
}

TEST_F(RoomTest, AWaveIsNotOverWhileSomeOfItAreInTheAirAndNormalHasOnlyOne) {
  StartAt(2, 1);
  hero->SetPlayerInvicinble(1000);
  RoomDataContainer& room = GoTo("Fight");
  EnemySpawner& spawner = *EnemySpawner::Instance();
  ASSERT_TRUE(RunUntil([&] { return !spawner.CurrentAliveEnemy().empty(); }));
  // The first to land is removed while others are still on their way, so the list of the living
  // may be empty although the wave is not over.
  spawner.RecycleEnemy(spawner.CurrentAliveEnemy().at(0));
  EXPECT_TRUE(IsShut(room));
  for (const auto& enemy : AwaitWave()) spawner.RecycleEnemy(enemy);
  EXPECT_FALSE(IsShut(room));
}

TEST_F(RoomTest, TheFirstFloorsLetAFewInAtOnceUntilTheWholeWaveHasCome) {
  struct Case {
    int floor;
    int atOnce;
  };
  StartAt();
  hero->SetPlayerInvicinble(1000);
  for (const Case test : {Case{1, 2}, Case{2, 2}, Case{3, 6}}) {
    SCOPED_TRACE(test.floor);
    // The run already begins on floor 1, so only the later cases jump.
    if (run->FloorOfRun() != test.floor) {
      run->JumpToFloor(1, test.floor);
      RunUntilPlaying();
    }
    RoomDataContainer& room = GoTo("Fight");
    EnemySpawner& spawner = *EnemySpawner::Instance();
    const int wave = room.enemyStorageContainer.Count();
    int most = 0, slain = 0;
    // One at a time is slain once all that may come have landed.
    ASSERT_TRUE(RunUntil(
        [&] {
          const auto alive = spawner.CurrentAliveEnemy();
          most = std::max(most, static_cast<int>(alive.size()));
          // At most one is recycled at each check, and only when nobody is landing, so the number
          // alive has reached its peak by then.
          if (!alive.empty() && !room.enemySpawnController->IsLanding()) ++slain, spawner.RecycleEnemy(alive.front());
          return room.enemyAllDead;
        },
        60));
    // A wave smaller than the limit sets the peak itself: four enemies on floor 3 give 4 and not
    // 6.
    EXPECT_EQ(most, std::min(test.atOnce, wave));
    EXPECT_EQ(slain, wave);
  }
}

TEST_F(RoomTest, NoEnemyIsAnnouncedBesideTheHero) {
  StartAt();
  RoomDataContainer& room = *RunShortcuts::FindRoom("Fight");
  const PreSpawnController& spawning = *room.enemySpawnController;
  const SceneObject& centre = *room.centerPoint;
  const float clearance = spawning.HeroClearance();
  // The second case asks for a place 1 metre from the hero, which has to move only if the
  // clearance is greater than that.
  ASSERT_GT(clearance, 1);
  struct Case {
    Vec3 hero, place;
    bool moves;
  };
  // Places are relative to the room's centre. In the last case hero and enemy are 12 metres apart,
  // so the place stays as it was asked for.
  const Case cases[] = {{{4, 0, 3}, {4, 0, 3}, true},  // on the spot: mirrored through the centre
                        {{0, 0, 0}, {0, 0, 1}, true},  // at the centre: pushed away
                        {{0, 0, 0}, {0, 0, 0}, true},  // on the centre itself
                        {{-6, 0, 0}, {6, 0, 0}, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.hero.x << " " << test.hero.z << " " << test.place.x << " " << test.place.z);
    const Vec3 heroAt = centre.TransformPoint(test.hero), asked = centre.TransformPoint(test.place);
    hero->Self().SetPosition(heroAt);
    const Vec3 place = spawning.ClearOfHero(centre.Position(), asked);
    EXPECT_EQ(place != asked, test.moves);
    EXPECT_GE(glm::length(Flat(place - heroAt)), clearance - 0.01f);
    // A place that has been moved must still be on ground that can be walked on.
    EXPECT_TRUE(Navigation::NearestPoint(place, 0.5f));
  }
}

TEST_F(RoomTest, OpensWhenItsWaveCannotHatch) {
  StartAt();
  // Without config data no enemy type is known and nobody can be beaten. The room must then open
  // by itself, or the hero would be held for good.
  EnemySpawner::Instance()->ClearConfigData();
  RoomDataContainer& room = GoTo("Fight");
  EXPECT_TRUE(RunUntil([&] { return !IsShut(room); }));
  EXPECT_THAT(TakeWarnings(), testing::Contains(testing::StartsWith("Unknown enemy type ")));
}

TEST_F(RoomTest, ARuneRoomGetsOneStoneOnEveryThirdFloor) {
  StartAt(2, 1);
  RoomDataContainer& room = *RunShortcuts::FindRoom("Merchant");
  room.runeRoom = true;
  // The room is left and entered again, and the second visit must not add another stone.
  for (int visit = 0; visit < 2; ++visit) {
    room.ActiveRoomElements();
    room.DeactiveRoomElements();
  }
  EXPECT_EQ(Scenes::FindComponents<RuneStone>().size(), 1u);
  // Level 2 floor 1 is the sixth floor of the run and gets a stone. This makes it the seventh,
  // which does not.
  run->subDungeonLevel = 2;
  EXPECT_FALSE(run->GenerateRuneStone(room));
}

TEST_F(RoomTest, ChallengesAreDrawnWithoutRepeatsFromTheLevelsPool) {
  StartAt();
  RoomChallengeConfigAsset pools;
  ReadJson(pools, Json::Parse(R"({"missionConfigs": [
    {"missionCount": [2, 2.9], "missionIDs": ["A", "B"]}, {"missionCount": [3, 3], "missionIDs": ["A"]}, {"missionCount": [99, 99]}]})"));
  const auto drawAt = [&](int level) {
    run->mainDungeonLevel = level;
    // An old entry is already in the list, and it must be gone even when nothing new is drawn.
    std::vector<std::string> drawn{"Old"};
    pools.GenerateMissionConfig(drawn);
    return drawn;
  };
  EXPECT_THAT(drawAt(1), testing::UnorderedElementsAre("A", "B"));
  // Three challenges are asked of a pool that has one, and none is drawn.
  EXPECT_THAT(drawAt(2), testing::IsEmpty());
  // The third entry names no challenges of its own, yet the draw gives some, and NoHits is among
  // them just once. Level 4 has no entry at all and gets none.
  EXPECT_THAT(drawAt(3), testing::Contains("NoHits").Times(1));
  EXPECT_THAT(drawAt(4), testing::IsEmpty());
}

}  // namespace
}  // namespace dungeon
