/*
 * Builds the game on a headless or window host, runs it frame by frame and measures the CPU time
 * of each frame. Launching creates the host and the engine. From then on frames run through Step,
 * which Settle, RunFor and RunUntil call in turn. Step sorts the timings by how long ago a scene
 * loaded, using a callback that LaunchBare registers, and Summary turns them into figures. The
 * step count, the timings and the notes belong to the playtest and not to the engine, so they
 * carry on over a Quit and the next launch.
 */
#include "playtest.h"

#include <sys/resource.h>

#include <ctime>
#include <filesystem>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/system/window_host.h"

namespace playtest {
namespace {

/// Of this thread alone, so that a busy machine does not count.
double CpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  // CPU time stands still while the thread sleeps or waits, so a frame that waits on something is
  // not counted as long.
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// For a profile recorded with `perf record -k CLOCK_MONOTONIC`, to be cut to one frame by `perf script --time`.
double MonotonicSeconds() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Its own function, kept out of line, so that a profiler can be told to collect it alone.
[[gnu::noinline]] void ProfiledFrame(Engine& game) {
  game.RunFrame();
  // Something must follow the call, or it could become a plain jump and this function would be
  // gone from the stack while the frame runs.
  asm volatile("");
}

/// Under callgrind, switches the instrumentation on for the profiled frame, so that a run begun with it off reaches a
/// late step several times sooner.
void InstrumentedFrame(Engine& game) {
#if __has_include(<valgrind/callgrind.h>)
  // Outside valgrind these requests do nothing, so an ordinary run can pass through here too.
  CALLGRIND_START_INSTRUMENTATION;
#endif
  ProfiledFrame(game);
#if __has_include(<valgrind/callgrind.h>)
  CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

/// A frame at 60 a second.
constexpr double kFrameBudget = 1000.0 / 60;

int PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives kilobytes: 300000 becomes 292, the fraction dropped. The peak is that of the whole
  // process, earlier launches included.
  return static_cast<int>(usage.ru_maxrss / 1024);
}

/// A real window whose game time goes a frame at a time, so that a slow machine plays slowly rather than coarsely.
class SteppedWindowHost : public WindowHost {
 public:
  explicit SteppedWindowHost(const HeadlessHost::Settings& settings)
      : WindowHost({.title = "Wyrmvale playtest",
                    .dataDirectory = settings.dataDirectory,
                    .size = settings.screenSize,
                    .safeInsets = settings.safeInsets}),
        frameSeconds(settings.frameSeconds) {}

  double BeginFrame() override {
    WindowHost::BeginFrame();
    return frameSeconds;
  }

 private:
  double frameSeconds;
};

}  // namespace

Playtest::Playtest(HeadlessHost::Settings settings, std::string firstScene, bool inWindow)
    : settings(std::move(settings)), firstScene(std::move(firstScene)), inWindow(inWindow) {}

// Defined here because the header only declares Engine, and the unique_ptr needs the whole type to
// destroy it.
Playtest::~Playtest() = default;

// Launch and LaunchIntoDungeon both come here with no game running; otherwise the new engine would
// be built before the old one is destroyed.
void Playtest::LaunchBare() {
  std::unique_ptr<Host> host;
  if (inWindow) {
    host = std::make_unique<SteppedWindowHost>(settings);
  } else {
    host = std::make_unique<HeadlessHost>(settings);
  }
  game = std::make_unique<Engine>(std::move(host));
  // The callback writes the number of the step under way, since Step counts a frame only after it
  // has run.
  Scenes::Loaded().Add(loads.get(), [this] { loads->lastLoad = steps; });
}

void Playtest::Launch() {
  if (game) return;
  LaunchBare();
  if (!Scenes::Exists(firstScene)) throw Failure("there is no scene " + firstScene);
  Scenes::Load(firstScene);
  // The first frame loads the scene and the second starts it.
  Step(2);
}

void Playtest::Quit(TimeSpan pause) {
  // The clock is read while the game still exists. With no game running the stored time is kept,
  // so the pauses of two quits in a row add up.
  if (game) settings.clock = Time::UtcNow();
  settings.clock = settings.clock + pause;
  game.reset();
}

void Playtest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Asked before each frame, so the frame in which the game asks to quit still completes and is
    // counted; only a further one fails.
    if (game->QuitRequested()) throw Failure("the game has quit");
    const double start = CpuMilliseconds();
    if (steps == profileStep) {
      const double from = MonotonicSeconds();
      InstrumentedFrame(*game);
      fmt::print(stderr, "On the monotonic clock, step {} ran from {:.6f} to {:.6f}\n", steps, from,
                 MonotonicSeconds());
    } else {
      game->RunFrame();
    }
    const double milliseconds = CpuMilliseconds() - start;
    frameTimes.Add(milliseconds);
    // A load in step 10 keeps steps 10 and 11 out, and step 12 is the first to count as playing.
    if (steps > loads->lastLoad + 1) {
      if (milliseconds > longestPlayingMilliseconds) {
        longestPlayingMilliseconds = milliseconds;
        longestPlayingStep = steps;
        longestPlayingScene = Scenes::Main().Name();
      }
      playingFrames.Add(milliseconds);
      if (reportedFrameMilliseconds >= 0 && milliseconds > reportedFrameMilliseconds) {
        fmt::print(stderr, "Playing frame over {} ms: step {} in {} took {:.3f} ms\n", reportedFrameMilliseconds, steps,
                   Scenes::Main().Name(), milliseconds);
      }
      if (milliseconds > kFrameBudget) longPlayingFrames.Add(milliseconds);
    }
    ++steps;
    // Kept here so that Summary can name the scene after Quit has destroyed the game.
    lastScene = Scenes::Main().Name();
    if (drawEvery > 0 && steps % drawEvery == 0) Drawing::Capture();
  }
}

void Playtest::Settle() {
  Step();
  if (!game->QuitRequested()) Step();
}

// Rounds to whole frames: 0.5 seconds at 0.02 a frame are 25 steps, and less than half a frame
// runs none.
void Playtest::RunFor(float seconds) { Step(Round(seconds / settings.frameSeconds)); }

bool Playtest::RunUntil(FunctionRef<bool()> condition) {
  const double deadline = Time::Real() + timeout;
  // The condition is tested before the deadline and before any frame, so one that already holds
  // costs no step, and one that comes true in the last frame still counts.
  while (!condition()) {
    if (Time::Real() >= deadline) return false;
    Step();
  }
  return true;
}

const std::string* Playtest::Noted(const std::string& name) const {
  const auto found = notes.find(name);
  return found == notes.end() ? nullptr : &found->second;
}

void Playtest::SaveScreenshot(const std::string& path) {
  // A bare file name has an empty parent path; made absolute, it yields the working directory.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  Drawing::SaveScreenshot(path);
  lastShot = Drawing::Statistics();
}

Json Playtest::Summary() const {
  Json summary = Json::Members{{"scene", lastScene},
                               {"frames", frameTimes.Count()},
                               {"errors", Log::ErrorCount()},
                               {"frame_ms_p50", frameTimes.Percentile(50)},
                               {"frame_ms_p99", frameTimes.Percentile(99)},
                               {"frame_ms_max", frameTimes.Percentile(100)},
                               {"long_playing_frames", longPlayingFrames.Count()},
                               {"long_playing_frame_ms_max", longPlayingFrames.Percentile(100)},
                               {"playing_frame_ms_p99_9", playingFrames.Percentile(99.9)},
                               {"playing_frame_ms_max", playingFrames.Percentile(100)},
                               {"playing_frame_max_step", longestPlayingStep},
                               {"playing_frame_max_scene", longestPlayingScene},
                               {"peak_rss_mb", PeakMemoryMegabytes()}};
  if (lastShot) {
    summary.Set("draw_calls", lastShot->drawCalls);
    summary.Set("triangles", lastShot->triangles);
  }
  // Comes last, so that a reported figure replaces a measured one of the same name.
  for (const auto& [name, value] : reported.AsObject()) summary.Set(name, value);
  return summary;
}

}  // namespace playtest
