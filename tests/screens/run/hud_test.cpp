#include "dungeon/run/run_shortcuts.h"
#include "game_support/run_test.h"
#include "screens/run/hud/game_gui_instance.h"
#include "screens/run/minimap/minimap_graphics.h"
#include "screens/run/map/level_view_model.h"
#include "screens/run/minimap/minimap_player_controller.h"
#include "data/models/level_item_model.h"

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

class FloorMapTest : public RunTest {
 protected:
  /// Clears the last floor of that level, and waits for the map.
  Ref<LevelViewModel> OpenMapAfter(int level) {
    StartAt(level, 5);
    // A run that would end after its last level.
    run->endDungeonLevel = 4;
    run->LoadNextLevelRoom();
    Step();
    EXPECT_TRUE(RunUntil(&dungeon::RunShortcuts::IsSettled));
    Step(2);
    return Scenes::FindComponent<LevelViewModel>();
  }

  static std::string Flags(const LevelViewModel& map) {
    std::string flags;
    for (const auto& node : map.LevelItemList()) {
      flags += fmt::format("{}:{}{}{}{}{} ", node->NestData()->LevelID, node->HadCleared() ? "c" : "", node->ProtectState() ? "p" : "",
                           node->ValidNode() ? "v" : "", node->GrayState() ? "g" : "", node->IsSelected() ? "s" : "");
    }
    return flags;
  }
};

TEST_F(FloorMapTest, AfterTheFirstLevelOnlyTheSecondIsOpenAndEnteringItLoadsIt) {
  const Ref<LevelViewModel> map = OpenMapAfter(1);
  ASSERT_TRUE(map);
  EXPECT_EQ(Flags(*map), "0:p 1:cps 2:v 3:g ");
  EXPECT_FALSE(map->CanEnterLevel());
  map->OnSelectItem(map->LevelItemList()[1]);
  EXPECT_EQ(map->SelectItem(), map->LevelItemList()[1]) << "the node the hero stands on is not chosen again";
  map->OnSelectItem(map->LevelItemList()[2]);
  EXPECT_EQ(map->CurrentPosition(), 2);
  EXPECT_FALSE(map->LevelItemList()[1]->IsSelected());
  ASSERT_TRUE(map->CanEnterLevel());
  map->EnterLevel();
  RunUntilPlaying();
  EXPECT_EQ(run->mainDungeonLevel, 2);
  EXPECT_EQ(run->FloorOfRun(), 6);
  EXPECT_FALSE(Scenes::Find("MapScene"));
}

TEST_F(FloorMapTest, AfterTheLastLevelTheRunGrowsHarderAndBeginsAgain) {
  const Ref<LevelViewModel> map = OpenMapAfter(3);
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->IsLastLevel());
  EXPECT_EQ(run->currentDifficulty, 1);
  EXPECT_EQ(Flags(*map), "0:v 1:cpv 2:cp 3:cps ");
  map->OnSelectItem(map->LevelItemList()[1]);
  map->EnterLevel();
  RunUntilPlaying();
  EXPECT_EQ(run->mainDungeonLevel, 1);
  EXPECT_EQ(run->FloorOfRun(), 1);
}

}  // namespace
}  // namespace screens
