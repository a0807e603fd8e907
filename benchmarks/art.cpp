#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/assets/room/room_mesh.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "engine/system/headless_host.h"

namespace engine {
namespace {

constexpr int kRunners = 100;

std::unique_ptr<Host> MakeHost() {
  const auto data = std::filesystem::temp_directory_path() / "wyrmvale-bench";
  return std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = data});
}

void animator_step(benchmark::State& state) {
  Engine engine(MakeHost());
  for (int index = 0; index < kRunners; ++index) {
    Instantiate(Templates::Load<Animator>("Figure/Goblin"))->SetInteger("Speed", 1);
  }
  for (auto _ : state) engine.RunFrame();
}
BENCHMARK(animator_step)->Unit(benchmark::kMillisecond);

void room_mesh(benchmark::State& state) {
  Engine engine(MakeHost());
  const RoomPlan plan("Prison/Guardroom");
  for (auto _ : state) state.counters["triangles"] = BuildRoomMesh(plan).TriangleCount();
}
BENCHMARK(room_mesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
