#include "dungeon/run/run_shortcuts.h"
#include "game_support/run_test.h"
#include "screens/run/hud/game_gui_instance.h"
#include "screens/run/minimap/minimap_graphics.h"
#include "screens/run/minimap/minimap_player_controller.h"

namespace screens {
namespace {

using dungeon::RunTest;

class HudTest : public RunTest {
 protected:
  HudTest() { StartAt(); }

  /// The one in the HUD's corner, rather than the map box's.
  static Ref<VerticesDrawingGraphic> CornerRooms() {
    for (const auto& rooms : Scenes::FindComponents<VerticesDrawingGraphic>(Inactive::Include)) {
      if (rooms->Self().Path().find("/Minimap/") != std::string::npos) return rooms;
    }
    return nullptr;
  }
};

int Revealed(const VerticesDrawingGraphic& rooms) {
  int shown = 0;
  for (const auto& polygon : rooms.Polygons()) shown += polygon.empty() ? 0 : 1;
  return shown;
}

TEST_F(HudTest, TheMinimapFillsAsRoomsAreExplored) {
  const Ref<VerticesDrawingGraphic> rooms = CornerRooms();
  ASSERT_TRUE(rooms);
  EXPECT_EQ(rooms->Polygons().size(), run->rooms.size() + run->areaDataList.size());
  const Vec4 before = rooms->RevealedBounds();
  GoTo("Fight");
  WinFight();
  RunFor(1);
  const Vec4 after = rooms->RevealedBounds();
  EXPECT_GT((after.z - after.x) * (after.w - after.y), (before.z - before.x) * (before.w - before.y));
  EXPECT_GE(Revealed(*rooms), 2);
}

}  // namespace
}  // namespace screens
