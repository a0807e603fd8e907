/*
 * Follows a run from its first floor to its last: what is readied while a floor loads, which
 * tables its depth selects, how time and place are worded, and how one level leads to the next.
 * Tests jump to the floor they need and then wait until the run is playing or settled, as loading
 * takes many frames. The broken run tests put unreadable content in place of a real file and
 * expect a message that stays and then quits.
 */
#include "data/texts/localization.h"
#include "dungeon/run/run_shortcuts.h"
#include "engine/assets/content.h"
#include "engine/assets/mesh_loader.h"
#include "engine/reflect/serialize.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_reach.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "game_support/run_test.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/scenes/scene_loader_manager.h"

namespace dungeon {
namespace {

using shell::GamePlayStateController;
using testing::Contains;
using testing::HasSubstr;

// As in a window, which draws from the start: what the floor's objects can make, such as shots, blows, chests and
// the pieces of a broken pot, is readied while the floor loads, and packing it when it first shows would be a hitch.
TEST_F(RunTest, WhatAFloorCanMakeIsReadiedSoThatShowingItPacksNothingMore) {
  Drawing::Capture();
  StartAt(1, 3);
  // Packs what the floor itself shows, so that the captures below count only what each copy adds.
  Drawing::Capture();
  const auto isRoom = [](const Ref<MeshRenderer>& renderer) {
    return renderer->GetMesh() && IsRoomMeshPath(renderer->GetMesh()->Path());
  };
  int shown = 0;
  for (const Ref<SceneObject>& made : TemplatesReached(Scenes::FindComponents<Component>(Inactive::Include))) {
    const std::vector<Ref<MeshRenderer>> renderers = made->GetComponentsInChildren<MeshRenderer>();
    // Objects without a mesh have nothing to pack, and those made of room meshes are left out of
    // the check.
    if (renderers.empty() || std::ranges::any_of(renderers, isRoom)) continue;
    // Stands close to the hero, so that the next capture has it in view.
    const Ref<SceneObject> copy = Instantiate(made, hero->Self().Position() + Vec3(1, 0, 1), kNoRotation);
    Drawing::Capture();
    EXPECT_EQ(Drawing::Statistics().meshesPacked, 0) << made->Name();
    Destroy(copy);
    ++shown;
  }
  // Without this the test would also pass if the search found nothing to show.
  EXPECT_GT(shown, 20);
}

TEST_F(RunTest, DifficultyAndDepthChooseRowsAndSpawnLevels) {
  StartAt(2, 3, "Rarity");
  EXPECT_EQ(run->GetEnemyDifficultyValue(), 2);
  // Four levels at each difficulty: Rarity's Garden is the sixth.
  EXPECT_EQ(run->GetTreasureDropIndex(), 5);
  // Two entries carry the same level id, and only the first is looked into. Floor 3 is found
  // there, while floor 4 gives nothing although the second entry lists it.
  ReadJson(*run, Json::Parse(R"({"spwanConfigs": [
    {"gameLevelID": "Rarity", "mainLevelConfig": [{"mainLevel": 2, "subLevelConfig": [{"subLevel": 3, "spwanLevelConfig": [5]}]}]},
    {"gameLevelID": "Rarity", "mainLevelConfig": [{"mainLevel": 2, "subLevelConfig": [{"subLevel": 4, "spwanLevelConfig": [6]}]}]}]})"));
  EXPECT_EQ(run->GetSpawnLevelValue(), std::vector{5});
  run->subDungeonLevel = 4;
  EXPECT_EQ(run->GetSpawnLevelValue(), std::nullopt);
}

TEST_F(RunTest, PlayTimeIsRoundedBeforeItIsSplitAndTheAreaIsNamedInThePlayersLanguage) {
  StartAt();
  GamePlayStateController& play = *GamePlayStateController::Instance();
  play.StartGame();
  const float start = Time::Game();
  hero->Self().SetActive(false);
  // At thirty times the speed, a minute of play passes in about two seconds.
  Time::SetScale(30);
  RunUntil([&] { return Time::Game() - start > 59.45f; });
  play.EndGame();
  // The time is just short of a minute. It is rounded to 60 seconds first and split afterwards;
  // the other way round it would read 00:60.
  EXPECT_EQ(play.PlayTimeDesc(), "01:00");
  run->subDungeonLevel = 4;
  EXPECT_THAT(play.AreaDesc(), testing::EndsWith(", floor 4"));
  EXPECT_THAT(play.DeadAreaDesc(), testing::EndsWith("\nfloor 4"));

  data::Localization::Instance().SetLanguage(data::Language::CHS);
  const std::string level = run->CurrentLevelName();
  // The floor is held between 1 and 5 before it is put into words, so 0 reads as the first and 7
  // as the fifth.
  for (const auto& [subLevel, floor] : {std::pair{0, "一"}, {1, "一"}, {3, "三"}, {7, "五"}}) {
    run->subDungeonLevel = subLevel;
    EXPECT_EQ(play.AreaDesc(), level + "第" + floor + "层") << subLevel;
    EXPECT_EQ(play.DeadAreaDesc(), level + "\n第" + floor + "层") << subLevel;
  }
}

TEST_F(RunTest, AMapsMarkerTravelsToTheNextIslandAndLoadsItsLevel) {
  // Floor 5 is the last of its level, so the next step leads to the map and not to another floor.
  StartAt(1, 5);
  // A weak pointer, as a shared one would itself keep the mesh alive and hide whether leaving the
  // floor lets go of it.
  const std::weak_ptr<Mesh> roomMesh = run->rooms.front()->Self().GetComponentInChildren<MeshRenderer>()->GetMesh();
  run->LoadNextLevelRoom();
  Step();
  ASSERT_TRUE(RunUntil(&RunShortcuts::IsSettled));
  EXPECT_TRUE(roomMesh.expired());
  // The config is read by level number, which is why its first entry is empty: 1 is the Prison, 2
  // the Garden. The marker travels from one to the other in 0.2, and its arrival loads the scene
  // named there.
  Spawn(R"({
    "Camera": {}, "/Marker": {}, "/Prison": {"rect": "center 100 100"}, "/Garden": {"rect": "center 300 0 100 100"},
    "MapController": {"player": "Marker", "currentCamera": ".", "duringTime": 0.2, "moveCurve": "easeInOut", "config": [
      {}, {"islandRectTranform": "Prison"}, {"islandRectTranform": "Garden", "sceneName": "Garden"}]}
  })");
  RunUntilPlaying();
  EXPECT_EQ(run->FloorOfRun(), 6);
  EXPECT_TRUE(Scenes::Find("Garden") && !Scenes::Find("MapScene") && !Scenes::Find("Prison"));
}

/// A part of the run that cannot be read would leave the hero alone in the dark, or worse.
class BrokenRunTest : public RunTest {
 protected:
  /// The box tells of it over whatever shows, stays, and quits.
  void ExpectToldAndQuits(const char* file, const char* told) {
    // A reference, so that the condition below sees the name change as boxes open. A copy would
    // keep the name from before.
    const std::string& box = shell::MessageBoxManager::Instance()->CurrentOpenMSG();
    ASSERT_TRUE(RunUntil([&] { return box == "OkMessageBox"; }));
    // Gives other boxes time to replace or close this one, which must not happen.
    RunFor(5);
    EXPECT_EQ(box, "OkMessageBox");
    EXPECT_FALSE(RunShortcuts::IsPlaying());
    EXPECT_THAT(Scenes::FindObject("OkMessageBox/Window/Body/Message")->GetComponent<Label>()->Text(), HasSubstr(told));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(file)));
    // Raises the button's event directly, so no pointer has to be moved.
    Scenes::FindObject("OkMessageBox/Window/Body/Yes")->GetComponent<Button>()->Clicked.Raise();
    EXPECT_TRUE(Engine::Current().QuitRequested());
  }
};

TEST_F(BrokenRunTest, ALevelARoomOrAPoolOfFoesThatCannotBeReadIsTold) {
  struct Breakage {
    const char* file;
    int level;
    const char* told;
  };
  const Breakage breakages[] = {
      {"rooms/Garden/Exit.json", 2, "The Moonlit Garden, floor 1: the floor cannot be built"},
      {"scenes/City.json", 3, "scenes/City.json"},
      {"assets/Waves/Pools/AbyssFront.json", 4, "A wave's typePool has a pool that cannot be read"},
  };
  for (const Breakage& breakage : breakages) {
    SCOPED_TRACE(breakage.file);
    // The case before has ended with a request to quit, so each one needs a fresh start.
    Relaunch();
    StartAt();
    // The text breaks off inside a string and cannot be parsed. It is mounted once the first floor
    // is playing, so that only the jump runs into it.
    Content::Mount(breakage.file, R"({"grid": ")");
    run->JumpToFloor(breakage.level, 1);
    ExpectToldAndQuits(breakage.file, breakage.told);
  }
}

// The hero's gun shoots the one, and the run's scene places the other.
TEST_F(BrokenRunTest, WhatARunBeginsWithThatCannotBeReadIsTold) {
  for (const char* file : {"templates/Bullet/Slug.json", "templates/Loot/Managers.json"}) {
    SCOPED_TRACE(file);
    Relaunch();
    // Here the broken file must be in place before the run starts, since it is read at the very
    // beginning.
    Content::Mount(file, R"({"damage": )");
    StartRun();
    Scenes::Load(shell::SceneLoaderManager::kDungeonScene);
    Step();
    ExpectToldAndQuits(file, "The run cannot begin");
  }
}

TEST_F(RunTest, EveryFloorOfEveryLevelIsFoughtAndLeftSoak) {
  StartAt();
  for (int floor = 1; floor <= 20; ++floor) {
    ASSERT_EQ(run->FloorOfRun(), floor);
    // Renewed on each floor, so that it does not run out during the soak.
    hero->SetPlayerInvicinble(1000);
    GoTo("Fight");
    EXPECT_GE(AwaitWave().size(), 1u);
    EXPECT_GE(run->CurrentRoom()->enemyStorageContainer.Count(), 4);
    WinFight();
    // Each level has five floors and its boss on the last, so floors 5, 10, 15 and 20 have a Boss
    // room.
    EXPECT_EQ(bool(RunShortcuts::FindRoom("Boss")), floor % 5 == 0);
    run->LoadNextLevelRoom();
    if (floor == 20) break;
    if (floor % 5 == 0) {
      Step();
      ASSERT_TRUE(RunUntil(&RunShortcuts::IsSettled));
      EXPECT_TRUE(Scenes::Find("MapScene"));
      // Goes straight to the next level without waiting for the marker on the map: after floor 5
      // to level 2, after floor 15 to level 4.
      run->JumpToFloor(floor / 5 + 1, 1);
    }
    RunUntilPlaying();
  }
  Step(5);
  // No level follows floor 20, so neither the map nor a level in its place may be loaded.
  EXPECT_FALSE(Scenes::Find("MapScene") || Scenes::Find("DummyLevel"));
}

}  // namespace
}  // namespace dungeon
