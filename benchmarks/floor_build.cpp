#include <benchmark/benchmark.h>

#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/system/headless_host.h"
#include "scratch_folder.h"

namespace dungeon {
namespace {

constexpr std::string_view kDungeon = R"({
  "DungeonBuilder": {}, "ObjectPool": {}, "EnemySpawner": {"enemyPool": "."},
  "DungeonRoomManager": {"enabled": false, "player": "Hero", "closedDoor": "@Dungeon/ClosedDoor"},
  "/Hero": {}
})";

constexpr std::string_view kNextFloor = R"({"NavSurface": {}, "DummyRoomContainer": {"navmesh": "."}})";

/// The frame in which a later floor of the Prison is laid out, instantiated and baked; drawn, in a game that has drawn
/// since its start, as a window does, so that the floor also readies for the device what it can show.
void floor_build(benchmark::State& state) {
  const ScratchFolder folder;
  Engine engine(std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = folder.Path()}));
  if (state.range(0) != 0) Drawing::Capture();
  const auto manager =
      Instantiate(Templates::Build(Json::Parse(kDungeon), "Dungeon"))->GetComponent<DungeonRoomManager>();
  const Ref<SceneObject> nextFloor = Templates::Build(Json::Parse(kNextFloor), "Floor");
  Scenes::Load("Prison", LoadMode::Additive);
  while (!manager->dungeonBuilt) engine.RunFrame();

  for (auto _ : state) {
    state.PauseTiming();
    Destroy(manager->rooms.front()->Self().Parent());
    manager->subDungeonLevel = 1;
    engine.RunFrame();
    state.ResumeTiming();
    Instantiate(nextFloor);
    engine.RunFrame();
  }
}
BENCHMARK(floor_build)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

/// The bake when a carving obstacle of a built Prison floor, such as a breakable, goes or comes back.
void obstacle_rebake(benchmark::State& state) {
  const ScratchFolder folder;
  Engine engine(std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = folder.Path()}));
  const auto manager =
      Instantiate(Templates::Build(Json::Parse(kDungeon), "Dungeon"))->GetComponent<DungeonRoomManager>();
  Scenes::Load("Prison", LoadMode::Additive);
  while (!manager->dungeonBuilt) engine.RunFrame();
  const Vec3 place = manager->rooms.front()->centerPoint->Position() + Vec3(2, 0, 2);
  const auto obstacle =
      Instantiate(Templates::Load("Breakable/Crate"), place, kNoRotation)->GetComponent<NavObstacle>();
  engine.RunFrame();
  const Ref<NavSurface> surface = Scenes::FindComponent<NavSurface>();
  if (!obstacle || !obstacle->Carves() || !surface) return state.SkipWithError("There is no crate to carve the mesh");
  for (auto _ : state) {
    obstacle->SetEnabled(!obstacle->Enabled());
    surface->Bake();
  }
  state.counters["built_tiles"] = surface->Mesh()->BuiltTileCount();
}
BENCHMARK(obstacle_rebake)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dungeon
