#include <benchmark/benchmark.h>

#include <filesystem>

#include "client/client_service.h"
#include "client/network/network_core.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/run/run_shortcuts.h"
#include "dungeon/waves/enemy_spawner.h"
#include "dungeon/waves/pre_spawn_controller.h"
#include "engine/engine.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/system/headless_host.h"
#include "player/player_controller.h"
#include "screens/run/challenges/room_challenge_view_model.h"
#include "server/local_server_service.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/game_data_manager.h"
#include "shell/scenes/scene_loader_manager.h"

namespace dungeon {
namespace {

constexpr int kLongestWait = 60 * 60;
/// Long enough for the wave to close in on the hero and begin to strike.
constexpr int kWarmUpFrames = 180;

bool RunUntil(Engine& engine, FunctionRef<bool()> condition) {
  for (int frame = 0; frame < kLongestWait; ++frame) {
    if (condition()) return true;
    engine.RunFrame();
  }
  return condition();
}

/// What the start scene and the hub do, on a new save, and then the first fight of the Prison's first floor.
bool EnterFirstFight(Engine& engine) {
  Instantiate(Templates::Load("System/Services"));
  client::NetworkCore::Instance().Init();
  shell::GameDataManager::GetInstance();
  server::LocalServerService::Instance().BeginGame();
  client::Server().StartGame("Normal");
  engine.RunFrame();
  Scenes::Load(shell::SceneLoaderManager::kDungeonScene);
  engine.RunFrame();
  if (!RunUntil(engine, &RunShortcuts::IsSettled)) return false;
  DungeonRoomManager::Instance()->JumpToFloor(1, 1);
  engine.RunFrame();
  if (!RunUntil(engine, &RunShortcuts::IsPlaying)) return false;
  const Ref<RoomDataContainer> room = RunShortcuts::FindRoom("Fight");
  if (!room) return false;
  RunShortcuts::MoveHeroInto(*room);
  engine.RunFrame();
  const auto& open = shell::MessageBoxManager::Instance()->MsgboxNameStack();
  if (std::ranges::count(open, screens::RoomChallengeViewModel::kBox) > 0) {
    screens::RoomChallengeViewModel::Instance()->ExitCommand();
  }
  return RunUntil(engine, [&] { return !room->enemySpawnController->IsBusy(); });
}

/// The first fight of a new run, the hero standing among the wave, which strikes it; its health is given back between
/// frames.
class Fight {
 public:
  Fight() : engine(MakeHost()) {}

  bool Begin() {
    if (!EnterFirstFight(engine)) return false;
    hero = player::PlayerController::Instance();
    health = hero->HP();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.RunFrame();
    return true;
  }

  void RunFrame() { engine.RunFrame(); }
  void Heal() { hero->SetHP(health); }
  double Enemies() const { return double(EnemySpawner::Instance()->CurrentAliveEnemy().size()); }

 private:
  static std::unique_ptr<HeadlessHost> MakeHost() {
    const auto data = std::filesystem::temp_directory_path() / "wyrmvale-bench-fight";
    std::filesystem::remove_all(data);
    return std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = data, .seed = kSeed});
  }

  static constexpr uint64_t kSeed = 7;

  Engine engine;
  Ref<player::PlayerController> hero;
  float health = 0;
};

/// One steady headless frame of the fight.
void fight_frame(benchmark::State& state) {
  Fight fight;
  if (!fight.Begin()) return state.SkipWithError("The fight has not begun");
  for (auto _ : state) {
    fight.RunFrame();
    state.PauseTiming();
    fight.Heal();
    state.ResumeTiming();
  }
  state.counters["enemies"] = fight.Enemies();
}
BENCHMARK(fight_frame)->Unit(benchmark::kMicrosecond)->Iterations(600);

/// One frame of the fight and its picture at 1280x720, read back.
void draw_fight(benchmark::State& state) {
  Fight fight;
  if (!fight.Begin()) return state.SkipWithError("The fight has not begun");
  Drawing::Capture();
  for (auto _ : state) {
    fight.RunFrame();
    Drawing::Capture();
    state.PauseTiming();
    fight.Heal();
    state.ResumeTiming();
  }
  state.counters["enemies"] = fight.Enemies();
  state.counters["draw_calls"] = Drawing::Statistics().drawCalls;
}
BENCHMARK(draw_fight)->Unit(benchmark::kMillisecond)->Iterations(60)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace dungeon
