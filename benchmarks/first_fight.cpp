#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include <cstdlib>

#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/run/run_shortcuts.h"
#include "dungeon/waves/enemy_spawner.h"
#include "dungeon/waves/pre_spawn_controller.h"
#include "engine/engine.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/system/headless_host.h"
#include "engine/system/window_host.h"
#include "player/player_controller.h"
#include "scratch_folder.h"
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

/// A new run on a new save, in the dungeon's scene, until a floor can be chosen.
bool EnterDungeon(Engine& engine) {
  RunShortcuts::BeginRun("Normal");
  engine.RunFrame();
  Scenes::Load(shell::SceneLoaderManager::kDungeonScene);
  engine.RunFrame();
  return RunUntil(engine, &RunShortcuts::IsSettled);
}

/// A new run on a new save, on that floor of the Prison, where the hero can move.
bool EnterFloor(Engine& engine, int floor) {
  if (!EnterDungeon(engine)) return false;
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

/// The seed of the fight that the drawn benchmarks show: its wave of five has a spitter, which adds a slime every few
/// seconds.
constexpr uint64_t kFightSeed = 7;

std::unique_ptr<HeadlessHost> NewSave(const ScratchFolder& folder, uint64_t seed = kFightSeed,
                                      Vec2 screenSize = {1280, 720}) {
  return std::make_unique<HeadlessHost>(
      HeadlessHost::Settings{.dataDirectory = folder.Emptied(), .seed = seed, .screenSize = screenSize});
}

/// The first fight of a Prison floor in a new run, the hero standing among the wave, which strikes it; its health is
/// given back between frames.
class Fight {
 public:
  explicit Fight(uint64_t seed = kFightSeed, Vec2 screenSize = {1280, 720})
      : engine(NewSave(folder, seed, screenSize)) {}

  /// Once the wave has closed in.
  bool Begin() {
    if (!EnterFight(engine, kFightFloor)) return false;
    hero = player::PlayerController::Instance();
    health = hero->HP();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) RunFrame();
    return true;
  }

  /// Once the wave has closed in and struck the hero, and the fight holds that many enemies. What a first blow brings
  /// out for the first time, such as its number, is not what a steady frame costs.
  bool BeginStruck(size_t enemies) {
    if (!Begin()) return false;
    for (int frame = 0; frame < kLongestWait && (strikes == 0 || Enemies() != enemies); ++frame) {
      RunFrame();
      Heal();
    }
    return std::exchange(strikes, 0) > 0 && Enemies() == enemies;
  }

  void RunFrame() { engine.RunFrame(); }
  /// Counts the frames in which the hero was struck.
  void Heal() {
    if (hero->HP() < health) ++strikes;
    hero->SetHP(health);
  }
  size_t Enemies() const { return EnemySpawner::Instance()->CurrentAliveEnemy().size(); }
  int Strikes() const { return strikes; }

 private:
  const ScratchFolder folder;
  Engine engine;
  Ref<player::PlayerController> hero;
  float health = 0;
  int strikes = 0;
};

/// One steady headless frame of a fight of the Prison's third floor that holds as many enemies as its second argument
/// throughout: at seed 4 a wave of five that stays five; at seed 7 the fight that the drawn benchmarks show, timed
/// once its spitter has added two slimes to its five, and before it adds a third. Instructions a frame: those of
/// `valgrind --tool=callgrind --skip-plt=no --zero-before='benchmark::State::StartKeepRunning()'
/// --dump-before='benchmark::State::FinishKeepRunning()' build/wyrmvale-bench --benchmark_filter=fight_frame/seed:4`
/// divided by the frames. The total is the same without `--skip-plt=no`, but then much of what the libraries do is
/// charged to the wrong functions of the program.
void fight_frame(benchmark::State& state) {
  const auto enemies = static_cast<size_t>(state.range(1));
  Fight fight(static_cast<uint64_t>(state.range(0)));
  if (!fight.BeginStruck(enemies)) return state.SkipWithError("The fight has not begun");
  for (auto _ : state) {
    fight.RunFrame();
    state.PauseTiming();
    fight.Heal();
    state.ResumeTiming();
  }
  if (fight.Enemies() != enemies) return state.SkipWithError("The fight's enemies have changed");
  state.counters["enemies"] = double(enemies);
  state.counters["struck_frames"] = fight.Strikes();
}
BENCHMARK(fight_frame)->ArgNames({"seed", "enemies"})->Args({4, 5})->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(fight_frame)->ArgNames({"seed", "enemies"})->Args({7, 7})->Unit(benchmark::kMicrosecond)->Iterations(400);

/// One frame of the fight and its picture at the screen's width and height, read back, in a game that has drawn since
/// its start, as a window does, so that the floor readied what it can show while it loaded. The time is mostly the
/// software rasteriser's; the game's own share of the picture is measured apart, two ways:
/// - instructions: `LP_NUM_THREADS=0 SDL_VIDEODRIVER=offscreen valgrind --tool=callgrind --collect-atstart=no
///   --toggle-collect='engine::(anonymous namespace)::Studio::MakePicture()'
///   --zero-before='benchmark::State::StartKeepRunning()' --dump-before='benchmark::State::FinishKeepRunning()'
///   build/wyrmvale-bench --benchmark_filter=draw_fight` collects the pictures of the timed loop alone, the read-back
///   left out; the game's part is the self cost of the functions in this program, plus that of the C and C++ libraries
///   shared among their callers by the calls that each made, up to the first caller that is the game's or the
///   driver's (Mesa, LLVM, the GL and EGL libraries, and code compiled at run time, which has no object).
/// - time: `perf record -e task-clock --call-graph dwarf`, then the main thread's samples under Drawing::Capture after
///   the first frame of the loop and not under Target::Read, each given to the game or the driver by the same rule.
void draw_fight(benchmark::State& state) {
  Fight fight(kFightSeed, Vec2(state.range(0), state.range(1)));
  Drawing::Capture();
  if (!fight.Begin()) return state.SkipWithError("The fight has not begun");
  Drawing::Capture();
  int packed = 0;
  for (auto _ : state) {
    fight.RunFrame();
    Drawing::Capture();
    state.PauseTiming();
    packed += Drawing::Statistics().meshesPacked;
    fight.Heal();
    state.ResumeTiming();
  }
  state.counters["enemies"] = fight.Enemies();
  state.counters["draw_calls"] = Drawing::Statistics().drawCalls;
  state.counters["meshes_packed"] = packed;
}
BENCHMARK(draw_fight)
    ->ArgNames({"width", "height"})
    ->Args({1280, 720})
    ->Args({640, 360})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// The first picture of a floor at 1280x720, in a new game that has drawn since its start, as a window does: what the
/// floor shows is uploaded now, and what it has not read while it loaded is read now.
void first_picture(benchmark::State& state) {
  const ScratchFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    Engine engine(NewSave(folder));
    Drawing::Capture();
    if (!EnterFloor(engine, 1)) return state.SkipWithError("The floor has not loaded");
    state.ResumeTiming();
    Drawing::Capture();
  }
}
BENCHMARK(first_picture)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();

/// Seconds of this thread's processor time, the driver's share in it included.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// The frames of a floor in a real window, as a player has them: a new game on the Prison's first floor, from the frame
/// after the floor's build until it has played for a second. Needs a display; under Xvfb:
///   xvfb-run -s '-screen 0 1280x1024x24' build/wyrmvale-bench --benchmark_filter=window_floor
/// `build_ms` is the frame in which the floor is built, and which draws it first; `first_ms` the frame after it,
/// `slowest_ms` the longest after it; all are the main thread's processor time with the driver's share in it. Their
/// spans on the monotonic clock are printed, so that a profile
/// recorded with `perf record -k CLOCK_MONOTONIC -g` can be cut to it (`perf script --time FROM,TO`) and split into the
/// game's own code and the driver's by the object of each sample's leaf.
void window_floor(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("There is no display");
  constexpr int kFramesAfterBuild = 60;
  constexpr int kFloor = 1;
  double build = 0, buildFrom = 0, buildTo = 0, first = 0, slowest = 0, slowestFrom = 0, slowestTo = 0;
  const ScratchFolder folder;
  for (auto _ : state) {
    Engine engine(
        std::make_unique<WindowHost>(WindowHost::Settings{.title = "Wyrmvale", .dataDirectory = folder.Emptied()}));
    if (!EnterDungeon(engine)) return state.SkipWithError("The dungeon has not loaded");
    struct Watch : Object {
      bool built = false;
    } watch;
    DungeonRoomManager::Instance()->DungeonBuildDone.Add(&watch, [&] { watch.built = true; });
    DungeonRoomManager::Instance()->JumpToFloor(1, kFloor);
    int framesAfterBuild = -1;
    slowest = 0;
    for (int frame = 0; frame < kLongestWait && framesAfterBuild < kFramesAfterBuild; ++frame) {
      const double from = MonotonicSeconds(), began = ThreadSeconds();
      engine.RunFrame();
      const double spent = ThreadSeconds() - began;
      if (framesAfterBuild == 0) first = spent;
      if (framesAfterBuild >= 0 && spent > slowest) {
        slowest = spent;
        slowestFrom = from;
        slowestTo = MonotonicSeconds();
      }
      if (std::exchange(watch.built, false)) {
        build = spent;
        buildFrom = from;
        buildTo = MonotonicSeconds();
        framesAfterBuild = 0;
      } else if (framesAfterBuild >= 0) {
        ++framesAfterBuild;
      }
    }
    if (framesAfterBuild < kFramesAfterBuild) return state.SkipWithError("The floor has not been built");
  }
  state.counters["build_ms"] = build * 1000;
  state.counters["first_ms"] = first * 1000;
  state.counters["slowest_ms"] = slowest * 1000;
  fmt::print(stderr,
             "On the monotonic clock, the build's frame ran from {:.6f} to {:.6f}, the slowest after it from {:.6f} to "
             "{:.6f}\n",
             buildFrom, buildTo, slowestFrom, slowestTo);
}
BENCHMARK(window_floor)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace dungeon
