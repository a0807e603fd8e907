#include <benchmark/benchmark.h>

#include "data/config/game_data_set.h"
#include "dungeon/drops/blueprint_drop_item.h"
#include "dungeon/drops/drop_controller.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/system/headless_host.h"
#include "scratch_folder.h"

namespace dungeon {
namespace {

constexpr std::string_view kDungeon = R"({
  "DungeonBuilder": {}, "ObjectPool": {}, "EnemySpawner": {"enemyPool": "."},
  "DungeonRoomManager": {"enabled": false, "player": "Hero", "closedDoor": "@Dungeon/ClosedDoor"},
  "/Hero": {}, "/Loot": {"base": "Loot/Managers"}
})";

/// Where sources stand: each room's middle, and rings about it that reach its walls and what stands in it.
std::vector<Vec3> SourcesOn(const DungeonRoomManager& manager) {
  std::vector<Vec3> sources;
  for (const Ref<RoomDataContainer>& room : manager.rooms) {
    const Vec3 center = room->centerPoint->Position();
    for (const float reach : {0.0f, 4.0f, 7.0f, 10.0f}) {
      for (int direction = 0; direction < 8; ++direction) {
        const auto place = Navigation::NearestPoint(center + Yaw(45.0f * direction) * kForward * reach, 2);
        if (place) sources.push_back(*place);
        if (reach == 0) break;
      }
    }
  }
  return sources;
}

/// The frame in which something dies on the first floor of the Prison and throws so many items, the argument, about
/// it. The sources take turns, so that every kind of place is met.
void drop_landing(benchmark::State& state) {
  const ScratchFolder folder;
  Engine engine(std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = folder.Path()}));
  data::GameDataSet::Instance().Init();
  const auto manager =
      Instantiate(Templates::Build(Json::Parse(kDungeon), "Dungeon"))->GetComponent<DungeonRoomManager>();
  Scenes::Load("Prison", LoadMode::Additive);
  while (!manager->dungeonBuilt) engine.RunFrame();
  engine.RunFrame();
  const std::vector<Vec3> sources = SourcesOn(*manager);
  if (sources.empty()) return state.SkipWithError("The floor has no navigation mesh");

  const Ref<DropController> dropper = SceneObject::Create("Dropper")->AddComponent<DropController>();
  dropper->dropDataList = {{.ItemID = "Gold_One", .ItemType = data::ItemType::Currency, .Number = int(state.range(0))}};
  size_t next = 0;
  for (auto _ : state) {
    dropper->Self().SetPosition(sources[next++ % sources.size()]);
    dropper->DropWithoutDelay();
    state.PauseTiming();
    for (const Ref<BlueprintDropItem>& item : Scenes::FindComponents<BlueprintDropItem>()) item->Kill();
    engine.RunFrame();
    state.ResumeTiming();
  }
  state.counters["sources"] = double(sources.size());
}
BENCHMARK(drop_landing)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dungeon
