#include <benchmark/benchmark.h>
#include <time.h>

#include <optional>

#include "client/network/network_core.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/run/run_shortcuts.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/system/headless_host.h"
#include "scratch_folder.h"
#include "server/local_server_service.h"
#include "shell/game_data_manager.h"
#include "shell/scenes/scene_loader_manager.h"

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

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

constexpr int kLongestWait = 60 * 60;

/// Runs frames until the manager has built a floor and the condition holds, and gives the processor time of the frame
/// in which it built it.
std::optional<double> TimeFloorBuild(Engine& engine, FunctionRef<bool()> condition) {
  struct Watch : Object {
    bool built = false;
  } watch;
  DungeonRoomManager::Instance()->DungeonBuildDone.Add(&watch, [&] { watch.built = true; });
  std::optional<double> build;
  for (int frame = 0; frame < kLongestWait && !(build && condition()); ++frame) {
    const double began = ThreadSeconds();
    engine.RunFrame();
    if (std::exchange(watch.built, false)) build = ThreadSeconds() - began;
  }
  return build && condition() ? build : std::nullopt;
}

/// The frame in which a run that has just come into a level builds the level's first floor: no room mesh of the level
/// is kept, so each room and doorway of the floor is built. Before each, the run goes to another level, which leaves
/// nothing of this one behind. Instructions of the builds, both levels' together: `valgrind --tool=callgrind
/// --skip-plt=no --collect-atstart=no --toggle-collect='dungeon::DungeonRoomManager::BuildDungeon(*'
/// build/wyrmvale-bench --benchmark_filter=floor_build_cold/level:1`.
void floor_build_cold(benchmark::State& state) {
  const auto level = static_cast<int>(state.range(0));
  const int elsewhere = level == 1 ? 2 : 1;
  const ScratchFolder folder;
  Engine engine(std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = folder.Path()}));
  RunShortcuts::BeginRun("Normal");
  engine.RunFrame();
  Scenes::Load(shell::SceneLoaderManager::kDungeonScene);
  engine.RunFrame();
  for (int frame = 0; frame < kLongestWait && !RunShortcuts::IsSettled(); ++frame) engine.RunFrame();
  if (!RunShortcuts::IsSettled()) return state.SkipWithError("The dungeon has not loaded");
  for (auto _ : state) {
    DungeonRoomManager::Instance()->JumpToFloor(elsewhere, 1);
    if (!TimeFloorBuild(engine, &RunShortcuts::IsPlaying)) return state.SkipWithError("No floor was built");
    DungeonRoomManager::Instance()->JumpToFloor(level, 1);
    const std::optional<double> build = TimeFloorBuild(engine, &RunShortcuts::IsPlaying);
    if (!build) return state.SkipWithError("No floor was built");
    state.SetIterationTime(*build);
  }
}
BENCHMARK(floor_build_cold)
    ->ArgName("level")
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

/// The frame in which the hub loads, once the services are up as the start scene leaves them: its room, and the models
/// of all that stands in it, are built then. `next_ms` is the frame after it, in which the hub's objects start.
void hub_load(benchmark::State& state) {
  double next = 0;
  for (auto _ : state) {
    const ScratchFolder folder;
    Engine engine(std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = folder.Path()}));
    Instantiate(Templates::Load("System/Services"));
    client::NetworkCore::Instance().Init();
    shell::GameDataManager::GetInstance();
    if (const auto fault = server::LocalServerService::Instance().BeginGame())
      return state.SkipWithError(fault->c_str());
    engine.RunFrame();
    struct Watch : Object {
      bool loaded = false;
    } watch;
    Scenes::Loaded().Add(&watch, [&](Scene& scene, LoadMode) {
      if (scene.Name() == shell::SceneLoaderManager::kHubScene) watch.loaded = true;
    });
    Scenes::Load(shell::SceneLoaderManager::kHubScene);
    const double began = ThreadSeconds();
    engine.RunFrame();
    const double load = ThreadSeconds() - began;
    if (!watch.loaded) return state.SkipWithError("The hub has not loaded");
    const double then = ThreadSeconds();
    engine.RunFrame();
    next = ThreadSeconds() - then;
    state.SetIterationTime(load);
  }
  state.counters["next_ms"] = next * 1000;
}
BENCHMARK(hub_load)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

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
