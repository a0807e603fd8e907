#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/assets/room/room_mesh.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "engine/system/headless_host.h"
#include "scratch_folder.h"

namespace engine {
namespace {

constexpr int kRunners = 100;

std::unique_ptr<Host> MakeHost(const ScratchFolder& folder) {
  return std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = folder.Path()});
}

void animator_step(benchmark::State& state) {
  const ScratchFolder folder;
  Engine engine(MakeHost(folder));
  for (int index = 0; index < kRunners; ++index) {
    Instantiate(Templates::Load<Animator>("Figure/Goblin"))->SetInteger("Speed", 1);
  }
  for (auto _ : state) engine.RunFrame();
}
BENCHMARK(animator_step)->Unit(benchmark::kMillisecond);

void room_mesh(benchmark::State& state) {
  const ScratchFolder folder;
  Engine engine(MakeHost(folder));
  const RoomPlan plan("Prison/Guardroom");
  for (auto _ : state) state.counters["triangles"] = BuildRoomMesh(plan).TriangleCount();
}
BENCHMARK(room_mesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
