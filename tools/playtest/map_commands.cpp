// Short cuts onto the map between levels.

#include "command.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/run/run_shortcuts.h"

namespace playtest {
namespace {

// Leaves a built floor through the run's own LoadNextLevelRoom, then holds the script until
// RunShortcuts finds things settled; one frame runs first, so that the leaving is under way before
// that is asked.
void LeaveFloor(Playtest& playtest, const Arguments&) {
  const auto run = dungeon::DungeonRoomManager::Existing();
  if (!run || !run->dungeonBuilt) throw Failure("there is no floor to leave");
  run->LoadNextLevelRoom();
  playtest.Step();
  if (!playtest.RunUntil(&dungeon::RunShortcuts::IsSettled)) throw Failure("the next scene has not loaded");
}

const Commands kCommands{
    {"leave floor", "leave as the exit does: to the next floor, or after a level's last one to the map", LeaveFloor},
};

}  // namespace
}  // namespace playtest
