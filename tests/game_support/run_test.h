#pragma once

#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "game_support/game_test.h"
#include "player/player_controller.h"

namespace dungeon {

/// A real run: the server has begun it, and the dungeon's scene plays it.
class RunTest : public GameTest {
 protected:
  /// Returns when the hero can move, in the floor's first room.
  void StartAt(int level = 1, int floor = 1, const std::string& difficulty = "Normal");
  /// Saves that state of the run, launches the game again and continues, until the hero can move.
  void Continue(const std::shared_ptr<data::GameStorageMessage>& stored);
  /// After something has begun to load a floor.
  void RunUntilPlaying();
  /// See RunShortcuts::FindRoom. Throws when the floor has no such room.
  RoomDataContainer& GoTo(std::string_view kind);
  /// Closes the box of a challenge that the room has just drawn, which lets the fight begin.
  void AcceptChallenge();
  /// Waits until all of the current wave that may come at once has landed, and gives its living enemies.
  std::vector<Ref<SceneObject>> AwaitWave();
  /// Slays all that comes, until the current room is cleared.
  void WinFight();

  Ref<DungeonRoomManager> run;
  Ref<player::PlayerController> hero;

 private:
  void LoadDungeon();
};

}  // namespace dungeon
