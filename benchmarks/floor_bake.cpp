#include <benchmark/benchmark.h>

#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {
namespace {

constexpr int kRooms = 8;
constexpr float kRoomSpacing = 42;

/// Floor between walls of one box a metre, which open in the middle of each side.
void AddHall(std::vector<Volume>& solids, Vec3 center, int halfWidth, int halfDepth) {
  const auto addWall = [&](float x, float z) {
    solids.push_back(Volume::Box(center + Vec3(x, 1.2f, z), {0.5f, 1.2f, 0.5f}));
  };
  solids.push_back(Volume::Box(center - kUp * 0.5f, {halfWidth + 0.5f, 0.5f, halfDepth + 0.5f}));
  const bool isRoom = std::min(halfWidth, halfDepth) > 2;
  for (const int side : {-1, 1}) {
    for (int x = -halfWidth; x <= halfWidth; ++x) {
      if (std::abs(x) > 1 || (!isRoom && halfWidth > 2)) addWall(x, side * halfDepth);
    }
    for (int z = -halfDepth; z <= halfDepth; ++z) {
      if (std::abs(z) > 1 || (!isRoom && halfDepth > 2)) addWall(side * halfWidth, z);
    }
  }
}

Vec3 RoomCenter(int room) { return Vec3((room + 1) / 2, 0, room / 2) * kRoomSpacing; }

/// Eight rooms of 25 m with pillars, in a staircase about 170 m across.
std::vector<Volume> FloorSolids() {
  std::vector<Volume> solids;
  for (int room = 0; room < kRooms; ++room) {
    AddHall(solids, RoomCenter(room), 12, 12);
    for (int pillar = 0; pillar < 8; ++pillar) {
      solids.push_back(Volume::Capsule(RoomCenter(room) + Yaw(45 * pillar + 20) * Vec3(7, 1, 0), 0.6f, 3));
    }
    if (room > 0) AddHall(solids, (RoomCenter(room - 1) + RoomCenter(room)) / 2.0f, room % 2 ? 9 : 2, room % 2 ? 2 : 9);
  }
  return solids;
}

void floor_bake(benchmark::State& state) {
  const std::vector<Volume> solids = FloorSolids();
  for (auto _ : state) {
    const NavMesh mesh(solids, {}, 0.5f, 2);
    if (!mesh.HasPath(RoomCenter(0), RoomCenter(kRooms - 1))) state.SkipWithError("The rooms are not joined");
  }
}
BENCHMARK(floor_bake)->Unit(benchmark::kMillisecond);

/// The same floor once a stall stands in its fourth room, which cuts the mesh: the bake after an obstacle comes.
void floor_rebake(benchmark::State& state) {
  std::vector<Volume> solids = FloorSolids();
  const NavMesh before(solids, {}, 0.5f, 2);
  solids.push_back(Volume::Box(RoomCenter(3) + Vec3(4, 0.6f, -3), {1.5f, 0.6f, 1}));
  for (auto _ : state) {
    const NavMesh mesh(solids, {}, 0.5f, 2, &before);
    if (!mesh.HasPath(RoomCenter(0), RoomCenter(kRooms - 1))) state.SkipWithError("The rooms are not joined");
    state.counters["built_tiles"] = mesh.BuiltTileCount();
    state.counters["tiles"] = mesh.TileCount();
  }
}
BENCHMARK(floor_rebake)->Unit(benchmark::kMillisecond);

/// A question about a landing place a few metres off, on the floor above: the first argument says whether the place
/// is walled off. A refused one costs most, for the search goes over all the floor that is joined to the start.
void path_nearby(benchmark::State& state) {
  const bool walledOff = state.range(0);
  std::vector<Volume> solids = FloorSolids();
  const Vec3 start = RoomCenter(0), nook = start + Vec3(-3, 0, -3);
  for (const int side : {-1, 1}) {
    solids.push_back(Volume::Box(nook + Vec3(side * 2, 1.2f, 0), {0.25f, 1.2f, 2.25f}));
    solids.push_back(Volume::Box(nook + Vec3(0, 1.2f, side * 2), {2.25f, 1.2f, 0.25f}));
  }
  const NavMesh mesh(solids, {}, 0.5f, 2);
  const Vec3 goal = walledOff ? nook : start + Vec3(3, 0, -3);
  if (mesh.HasPath(start, goal) == walledOff) return state.SkipWithError("The nook is not as it should be");
  for (auto _ : state) benchmark::DoNotOptimize(mesh.HasPath(start, goal));
}
BENCHMARK(path_nearby)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
