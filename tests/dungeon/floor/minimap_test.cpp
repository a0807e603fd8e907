/*
 * Checks which dropped items the floor map shows and which keep waiting, and which wall lines a
 * room hands over for drawing.
 */
#include "dungeon/floor/floor_minimap.h"
#include "dungeon/floor/room_minimap_data.h"
#include "support/engine_test.h"

namespace dungeon {
namespace {

using MinimapTest = EngineTest;
using testing::ElementsAre;

struct Icon : Object, IMinimapItem {
  Vec3 Position() const override { return {}; }
  std::shared_ptr<Sprite> IconSprite() const override { return nullptr; }
};

TEST_F(MinimapTest, DropsShareOneIcon) {
  FloorMinimap map;
  Icon icons[3];
  const Ref<IMinimapItem> first = &icons[0], second = &icons[1], third = &icons[2];
  // The first drop is registered twice and so has two entries. Taking it off later removes the
  // shown one, moves the third drop up and leaves the repeat waiting.
  for (const auto& drop : {first, second, third, first}) map.RegisterDropItemMinmapData(drop);
  map.UnregisterDropItemMinmapData(second);
  EXPECT_THAT(map.minimapItemList, ElementsAre(first));
  map.UnregisterDropItemMinmapData(first);
  EXPECT_THAT(map.minimapItemList, ElementsAre(third));
  EXPECT_THAT(map.pendingMinimapItems, ElementsAre(first));
}

TEST_F(MinimapTest, ARoomsOutlineHasGapsOnlyAtItsUsedDoors) {
  const auto outline = Spawn(R"({"dungeonRoom": "Prison/Guardroom"})")->GetComponent<RoomMinimapData>();
  outline->SetDoorAsUsed(Direction::North);
  std::vector<std::string> walls;
  for (const auto& [from, to, disabled] : outline->GetLineData()) {
    walls.push_back(fmt::format("{},{} {},{}", from.x, from.z, to.x, to.z));
  }
  // The north wall runs along z = 12 from x = 0 to 16, and the used door cuts it from 6 to 10. The
  // other three sides stay in one piece.
  EXPECT_THAT(walls, ElementsAre("0,12 6,12", "10,12 16,12", "16,12 16,0", "16,0 0,0", "0,0 0,12"));
}

}  // namespace
}  // namespace dungeon
