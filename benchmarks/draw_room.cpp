#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/system/headless_host.h"
#include "scratch_folder.h"

namespace engine {
namespace {

/// A furnished room with a fight and a panel at 1280x720, read back; the argument is the quality level.
void DrawRoom(benchmark::State& state) {
  const ScratchFolder folder;
  Engine engine(std::make_unique<HeadlessHost>(HeadlessHost::Settings{folder.Path()}));
  Scenes::Load("Look");
  engine.RunFrame();
  engine.RunFrame();
  Drawing::SetQualityLevel(static_cast<int>(state.range(0)));
  Drawing::Capture();
  for (auto _ : state) Drawing::Capture();
  state.counters["draw_calls"] = Drawing::Statistics().drawCalls;
  state.counters["triangles"] = Drawing::Statistics().triangles;
}
BENCHMARK(DrawRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace engine
