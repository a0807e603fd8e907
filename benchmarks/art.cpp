/*
 * Times how long a headless engine takes to step a crowd of animated figures and to get room
 * meshes, either built or read. Each benchmark sets up its engine and inputs before the timed
 * loop, so start-up stays out of the result. The scratch folder is declared before the engine and
 * so outlives it, as the host is given the folder's path.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/assets/mesh_loader.h"
#include "engine/assets/room/room_mesh.h"
#include "engine/engine.h"
#include "engine/render/mesh.h"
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
  // The plan is made once outside the loop, so only the mesh's building and the count are timed.
  for (auto _ : state) state.counters["triangles"] = BuildRoomMesh(plan).TriangleCount();
}
BENCHMARK(room_mesh)->Unit(benchmark::kMillisecond);

/// Every room mesh of the Prison with its doorways, read as the bake left them (`built:0`) or built (`built:1`): what
/// a level's cold floors take of either. `baked_mb` is the size of their baked files, `vertex_mb` of what they unpack
/// to.
void prison_meshes(benchmark::State& state) {
  const bool built = state.range(0) != 0;
  const ScratchFolder folder;
  Engine engine(MakeHost(folder));
  std::vector<std::string> paths;
  for (const std::string& room : Content::List("rooms/Prison")) {
    paths.push_back(RoomMeshPath("Prison/" + room));
    // Doorways are numbered from 0: a room with three adds four paths, its own and those of
    // doorways 0, 1 and 2.
    const size_t doorways = RoomPlan("Prison/" + room).Doorways().size();
    for (size_t doorway = 0; doorway < doorways; ++doorway) {
      paths.push_back(DoorwayMeshPath("Prison/" + room, static_cast<int>(doorway)));
    }
  }
  size_t baked = 0, vertices = 0;
  for (const std::string& path : paths) {
    // A path whose baked file can't be read adds 0 bytes.
    baked += Content::Read(BakedMeshFile(path)).value_or("").size();
    vertices += BuildMesh(path)->Vertices().size();
  }
  for (auto _ : state) {
    // One iteration goes through the whole list, so the time is for the set, not for a mesh.
    for (const std::string& path : paths) benchmark::DoNotOptimize(built ? BuildMesh(path) : LoadMesh(path));
  }
  state.counters["meshes"] = static_cast<double>(paths.size());
  state.counters["baked_mb"] = static_cast<double>(baked) / 1e6;
  state.counters["vertex_mb"] = static_cast<double>(vertices * sizeof(Vertex)) / 1e6;
}
BENCHMARK(prison_meshes)->ArgName("built")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
