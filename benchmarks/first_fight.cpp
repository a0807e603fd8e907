#include <benchmark/benchmark.h>

#include <filesystem>

#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/run/run_shortcuts.h"
#include "dungeon/waves/enemy_spawner.h"
#include "dungeon/waves/pre_spawn_controller.h"
#include "engine/engine.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/system/headless_host.h"
#include "player/player_controller.h"
#include "screens/run/challenges/room_challenge_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/scenes/scene_loader_manager.h"

namespace dungeon {
namespace {

constexpr int kLongestWait = 60 * 60;
/// Long enough for the wave to close in on the hero and begin to strike.
constexpr int kWarmUpFrames = 180;
/// The first floor of the Prison whose first wave sends five enemies at once; earlier ones send fewer.
constexpr int kFightFloor = 3;

bool RunUntil(Engine& engine, FunctionRef<bool()> condition) {
  for (int frame = 0; frame < kLongestWait; ++frame) {
    if (condition()) return true;
    engine.RunFrame();
  }
  return condition();
}

/// A new run on a new save, on that floor of the Prison, where the hero can move.
bool EnterFloor(Engine& engine, int floor) {
  RunShortcuts::BeginRun("Normal");
  engine.RunFrame();
  Scenes::Load(shell::SceneLoaderManager::kDungeonScene);
  engine.RunFrame();
  if (!RunUntil(engine, &RunShortcuts::IsSettled)) return false;
  DungeonRoomManager::Instance()->JumpToFloor(1, floor);
  engine.RunFrame();
  return RunUntil(engine, &RunShortcuts::IsPlaying);
}

/// The floor's first fight, once its wave has landed.
bool EnterFight(Engine& engine, int floor) {
  if (!EnterFloor(engine, floor)) return false;
  const Ref<RoomDataContainer> room = RunShortcuts::FindRoom("Fight");
  if (!room) return false;
  RunShortcuts::MoveHeroInto(*room);
  engine.RunFrame();
  const auto& open = shell::MessageBoxManager::Instance()->MsgboxNameStack();
  if (std::ranges::count(open, screens::RoomChallengeViewModel::kBox) > 0) {
    screens::RoomChallengeViewModel::Instance()->ExitCommand();
  }
  return RunUntil(engine, [&] { return !room->enemySpawnController->IsLanding(); });
}

std::unique_ptr<HeadlessHost> NewSave() {
  const auto data = std::filesystem::temp_directory_path() / "wyrmvale-bench-run";
  std::filesystem::remove_all(data);
  return std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = data, .seed = 7});
}

/// The first fight of a Prison floor in a new run, the hero standing among the wave, which strikes it; its health is
/// given back between frames.
class Fight {
 public:
  Fight() : engine(NewSave()) {}

  bool Begin() {
    if (!EnterFight(engine, kFightFloor)) return false;
    hero = player::PlayerController::Instance();
    health = hero->HP();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.RunFrame();
    return true;
  }

  void RunFrame() { engine.RunFrame(); }
  void Heal() { hero->SetHP(health); }
  double Enemies() const { return double(EnemySpawner::Instance()->CurrentAliveEnemy().size()); }

 private:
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

/// The first picture of a floor at 1280x720, in a new game that has drawn since its start, as a window does: what the
/// floor shows is uploaded now, and what it has not read while it loaded is read now.
void first_picture(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Engine engine(NewSave());
    Drawing::Capture();
    if (!EnterFloor(engine, 1)) return state.SkipWithError("The floor has not loaded");
    state.ResumeTiming();
    Drawing::Capture();
  }
}
BENCHMARK(first_picture)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace dungeon
