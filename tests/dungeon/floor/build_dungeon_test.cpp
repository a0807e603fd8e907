/*
 * Builds real levels from fixed seeds and checks the result as a player meets it: corridors,
 * gates, walkable paths, shared meshes and the spread of special rooms. Most tests go through the
 * fixture's Build, which spawns the managers, loads a level scene beside them and waits until the
 * floor stands. The gate tests need just a door template, and the last test just a builder and a
 * plan.
 */
#include "dungeon/layout/dungeon_builder.h"
#include "dungeon/layout/floor_grid.h"
#include "dungeon/rooms/dungeon_door_trigger.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/assets/mesh_loader.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace dungeon {
namespace {

// The grid's second axis is the world's z, so its y component moves there and height stays zero.
Vec3 Toward(Direction direction) { return Vec3(UnitVector(direction).x, 0, UnitVector(direction).y); }

class BuildDungeonTest : public EngineTest {
 protected:
  // Floors count from 1 here and from 0 in subDungeonLevel, so floor 5 is stored as 4.
  void Build(const std::string& level, int floor, int seed) {
    const bool tutorial = level == "TutorialRoom";
    manager = Spawn(fmt::format(R"({{
      "DungeonBuilder": {{{}}}, "ObjectPool": {{}}, "EnemySpawner": {{"enemyPool": "."}},
      "DungeonRoomManager": {{"enabled": false, "player": "Hero", "closedDoor": "@Dungeon/ClosedDoor",
                              "tutarialRoom": {}}},
      "/Hero": {{"tag": "Player", "layer": "Player", "CharacterController": {{}}}}
    }})",
                                tutorial ? R"("maxRoomsCount": 2)" : "", tutorial))
                  ->GetComponent<DungeonRoomManager>();
    // Seed, special room plan and floor number must be set before the scene loads, because the
    // floor builds itself from them while this function merely waits for dungeonBuilt.
    DungeonBuilder::Instance()->InitRandom(seed, 0);
    manager->specialRooms.GenerateSpecialRoomConfig(*DungeonBuilder::Instance(), 5);
    manager->subDungeonLevel = floor - 1;
    Scenes::LoadAsync(level, LoadMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return manager->dungeonBuilt; }));
    Step();
  }

  // One move per frame, so that triggers along the way get a frame at each position; a single long
  // move could jump over them.
  void Walk(Vec3 step, int count) {
    for (; count > 0; --count) {
      manager->player->GetComponent<CharacterController>()->Move(step);
      Step();
    }
  }

  /// As the run does: the last floor goes, and the one that takes its place builds itself.
  void BuildNextFloor() {
    Destroy(manager->rooms.front()->Self().Parent());
    Step();
    Instantiate(
        Templates::Build(Json::Parse(R"({"NavSurface": {}, "DummyRoomContainer": {"navmesh": "."}})"), "Floor"));
    Step();
  }

  // The pointers are weak so that the map itself keeps no mesh alive. With strong ones, the check
  // for expired meshes after the first floor is gone could not fail.
  std::map<std::string, std::weak_ptr<Mesh>> RoomMeshes() const {
    std::map<std::string, std::weak_ptr<Mesh>> meshes;
    for (const Ref<RoomDataContainer>& room : manager->rooms) {
      for (const auto& renderer : room->Self().GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        if (IsRoomMeshPath(renderer->GetMesh()->Path())) meshes[renderer->GetMesh()->Path()] = renderer->GetMesh();
      }
    }
    return meshes;
  }

  Ref<DungeonRoomManager> manager;
};

TEST_F(BuildDungeonTest, CorridorsRevealTheNextRoomAndLeadIntoIt) {
  Build("Garden", 1, 3);
  for (const Ref<RoomDataContainer>& room : manager->rooms) {
    for (const Ref<DungeonDoorTrigger>& door : room->doorTriggers) {
      const Vec3 out = Toward(door->direction);
      const Ref<RoomDataContainer> next = room->connectedRooms.At(door->direction);
      manager->player->SetActive(false);
      // The hero starts 1.5 m inside the door. 35 steps of 0.5 m ask for 17.5 m, which is 16 m
      // past it: the next room must be on the map by then, yet not be the current one. Three more
      // steps, 1.5 m, must make it current.
      manager->player->SetPosition(door->Self().Position() - out * 1.5f);
      manager->player->SetActive(true);
      manager->SetCurrentRoom(room);
      // Hidden again first, since an earlier walk in this loop may already have revealed it.
      next->SetVisibleOnMap(false);
      next->explored = true;
      Walk(out * 0.5f, 35);
      EXPECT_TRUE(next->VisibleOnMap());
      EXPECT_EQ(manager->CurrentRoom(), room) << "The door would shut on the hero";
      Walk(out * 0.5f, 3);
      EXPECT_EQ(manager->CurrentRoom(), next);
    }
  }
}

TEST_F(BuildDungeonTest, AGateStandsOnlyWhileItsDoorIsBarred) {
  const auto door = Instantiate(Templates::Load<DungeonDoorTrigger>("Dungeon/SideDoor"));
  for (const bool barred : {true, false}) {
    door->SetBarrier(barred);
    RunFor(0.6f);
    // The comparison is exact, so the gate must have finished its move within the 0.6 seconds:
    // level with the floor when barred, 2 m down when open.
    EXPECT_EQ(door->Self().FindDescendant("Gate")->Position().y, barred ? 0 : -2);
  }
}

// The camera looks north over a south door, where a gate as tall as the others would hide whoever fights behind it.
TEST_F(BuildDungeonTest, ASouthGateShowsNoHigherThanTheLowWallsBesideIt) {
  constexpr float kLowWall = 0.75f, kSeen = 0.3f;
  const auto door = Instantiate(Templates::Load<DungeonDoorTrigger>("Dungeon/Door"));
  // Set before the barrier is first moved, as the height that the gate rises to depends on the
  // side it stands on.
  door->direction = Direction::South;
  const Ref<SceneObject> gate = door->Self().FindDescendant("Gate");
  float height = 0;
  // The highest vertex gives the mesh's height above its own origin; added to the gate's position,
  // it gives the top edge in the world.
  for (const Vertex& vertex : gate->GetComponent<MeshRenderer>()->GetMesh()->Vertices()) {
    height = std::max(height, vertex.position.y);
  }
  for (const bool barred : {true, false}) {
    door->SetBarrier(barred);
    RunFor(0.6f);
    const float top = gate->Position().y + height;
    // An open gate has to vanish into the floor entirely. A barred one stays at or under the low
    // wall, but the next check keeps at least 0.3 m of it in sight.
    EXPECT_LE(top, barred ? kLowWall : 0);
    if (barred) EXPECT_GE(top, kSeen);
  }
}

// The parameters are level, floor and seed: four levels, two floors and two seeds make 16 builds.
class LevelFloorSoakTest : public BuildDungeonTest,
                           public testing::WithParamInterface<std::tuple<std::string, int, int>> {};

TEST_P(LevelFloorSoakTest, EveryPlaceCanBeWalkedToAndNoDoorwayLeadsIntoTheVoid) {
  std::apply([this](auto... arguments) { Build(arguments...); }, GetParam());
  ASSERT_TRUE(manager->CurrentCheckPoint());
  for (const Ref<RoomDataContainer>& room : manager->rooms) {
    SCOPED_TRACE(room->Self().Name());
    for (const Ref<SceneObject>& point : {room->itemTeleporterPoint, room->challengeBoxPoint}) {
      EXPECT_TRUE(Navigation::HasPath(manager->player->Position(), point->Position()));
    }
    int open = 0;
    // Doorways are numbered from 1 without gaps; the first number that is not found ends the loop,
    // so a gap would leave later doorways unchecked.
    for (int index = 1; const Ref<SceneObject> doorway = room->Self().Find(fmt::format("Doorway{}", index)); ++index) {
      const bool walled = doorway->Find("Filling")->Active();
      // A doorway must have walkable ground within 0.4 m exactly when no filling closes it. Ground
      // behind a filling fails the test just as missing ground in an open doorway does.
      EXPECT_EQ(Navigation::NearestPoint(doorway->Position(), 0.4f).has_value(), !walled);
      open += !walled;
    }
    EXPECT_EQ(open, std::ssize(room->doorTriggers));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFloorSoakTest,
                         testing::Combine(testing::Values("Prison", "Garden", "City", "Abyss"), testing::Values(1, 5),
                                          testing::Values(1, 2)));

// The floor's paths are laid as it is built, while the bars of the tutorial's first room still stand; they open as
// the bars drop.
TEST_F(BuildDungeonTest, TheTutorialsPathsLeadThroughItsDoorwaysOnceTheBarsDrop) {
  Build("TutorialRoom", 1, 8);
  ASSERT_EQ(manager->rooms.size(), 3);
  // Without a tutorial to wait on, they drop as they start.
  int bars = 0;
  // Inactive objects are included because dropped bars are inactive and would otherwise not be
  // found. Returning false each time keeps the search going through the whole scene.
  Scenes::Search(Inactive::Include, [&](SceneObject& object) {
    if (!object.Name().ends_with("Bars")) return false;
    EXPECT_FALSE(object.IsActiveInHierarchy()) << object.Path();
    ++bars;
    return false;
  });
  // Guards against a renamed object, with which the checks inside the search would pass by never
  // running.
  EXPECT_GT(bars, 0);
  // The rebake that their dropping asks for follows any that the floor's build left under way.
  Step(2 * NavSurface::kRebakeFrames + 1);
  for (const Ref<RoomDataContainer>& room : manager->rooms) {
    EXPECT_TRUE(Navigation::HasPath(manager->player->Position(), room->centerPoint->Position())) << room->Self().Name();
  }
}

// Building a room's mesh costs most of a floor's build, and the floors of a level draw on the same rooms.
TEST_F(BuildDungeonTest, TheFloorsOfALevelShareTheMeshesOfItsRooms) {
  Build("Prison", 1, 4);
  const auto first = RoomMeshes();
  BuildNextFloor();
  const auto second = RoomMeshes();
  int shared = 0;
  for (const auto& [path, mesh] : first) {
    // This holds for rooms that the second floor does not use as well: their meshes must outlive
    // the floor that built them.
    EXPECT_FALSE(mesh.expired()) << path;
    if (second.contains(path)) {
      EXPECT_EQ(second.at(path).lock(), mesh.lock()) << path;
      ++shared;
    }
  }
  // Without a room common to both floors, the comparison above would have tested nothing.
  EXPECT_GT(shared, 0);
}

TEST_F(BuildDungeonTest, ALevelHasTreasureOnThreeOrFourFloorsAndItsBossOnTheLast) {
  DungeonBuilder& builder = *Spawn(R"({"DungeonBuilder": {}})")->GetComponent<DungeonBuilder>();
  SpecialRoomPlan plan;
  std::set<int> treasureCounts, teleporterCounts;
  // One plan and one builder serve all 50 levels, so the offset grows by the five floors of each:
  // 0 for the first level, 5 for the second, 245 for the last.
  for (int level = 0; level < 50; ++level) {
    plan.GenerateSpecialRoomConfig(builder, 5);
    EXPECT_EQ(plan.RoomTypeRandomOffset(), level * 5);
    int treasures = 0, teleporters = 0;
    for (int floor = 1; floor <= 5; ++floor) {
      plan.InitDungeonBuilderSpecialRoom(builder, floor);
      // The count is compared with a bool, so it must be exactly 1 on the fifth floor and 0 on the
      // others.
      EXPECT_EQ(builder.bossRoomCount, floor == 5);
      EXPECT_FALSE(floor == 5 && builder.itemTeleporterCount);
      treasures += builder.treasureRoomCount;
      teleporters += builder.itemTeleporterCount;
    }
    treasureCounts.insert(treasures);
    teleporterCounts.insert(teleporters);
  }
  // The sets keep the distinct totals per level in ascending order. Both 3 and 4 must therefore
  // turn up somewhere in the 50 levels, and no other total may.
  EXPECT_THAT(treasureCounts, testing::ElementsAre(3, 4));
  EXPECT_THAT(teleporterCounts, testing::ElementsAre(0, 1)) << "the plan leaves out one of its three kinds";
}

}  // namespace
}  // namespace dungeon
