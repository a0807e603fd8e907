// Short cuts into a run and through it.

#include "client/client_service.h"
#include "combat/skills/skill_controller.h"
#include "command.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/run/run_shortcuts.h"
#include "enemies/body/slay_enemies.h"
#include "engine/reflect/enum.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/level_state_machine.h"
#include "shell/scenes/scene_loader_manager.h"

namespace playtest {
namespace {

using dungeon::DungeonRoomManager;
namespace RunShortcuts = dungeon::RunShortcuts;

// Looked up afresh by each command, because a relaunch replaces the manager.
DungeonRoomManager& Run() {
  const Ref<DungeonRoomManager> run = DungeonRoomManager::Existing();
  if (!run) throw Failure("there is no run");
  return *run;
}

void UntilPlaying(Playtest& playtest, const Arguments&) {
  // RunUntil tests before it steps, so without this frame a jump just asked for could be taken as
  // done while the hero still plays on the old floor.
  playtest.Step();
  if (!playtest.RunUntil(&RunShortcuts::IsPlaying)) throw Failure("timed out");
}

/// What the start scene and the hub would do, on the current saves.
void LaunchIntoDungeon(Playtest& playtest, const std::string& difficulty) {
  playtest.Quit();
  playtest.LaunchBare();
  Object listener;
  std::optional<server::LevelResult> started;
  // Added before BeginRun, so that the reply cannot be missed. The callback writes to a local,
  // which lives until this function returns.
  client::ClientService::Instance().ReplyStartGameEvent.Add(
      &listener, [&](server::LevelResult result, const std::string&) { started = result; });
  RunShortcuts::BeginRun(difficulty);
  playtest.Step(2);
  // An empty optional differs from Success too, so a missing answer fails here like a refusal, and
  // the message tells them apart.
  if (started != server::LevelResult::Success) {
    throw Failure(fmt::format("the run on {} has not started: {}", difficulty,
                              started ? EnumName(*started) : std::string("no answer")));
  }
  Scenes::Load(shell::SceneLoaderManager::kDungeonScene);
  if (!playtest.RunUntil(&RunShortcuts::IsSettled)) throw Failure("the dungeon has not loaded");
}

void JumpToFloor(Playtest& playtest, const Arguments& arguments) {
  Run().JumpToFloor(Round(arguments.Number(0)), Round(arguments.Number(1)));
  UntilPlaying(playtest, arguments);
}

void StartRun(Playtest& playtest, const Arguments& arguments) {
  // LEVEL and FLOOR come first in both commands, so JumpToFloor can take these arguments
  // unchanged; only the third is read here.
  LaunchIntoDungeon(playtest, arguments.Count() > 2 ? arguments[2] : "Normal");
  JumpToFloor(playtest, arguments);
}

void GoToRoom(Playtest& playtest, const Arguments& arguments) {
  // Rooms are looked for only on a finished floor; before that the command fails as for an unknown
  // room.
  const auto room = Run().dungeonBuilt ? RunShortcuts::FindRoom(arguments[0]) : nullptr;
  if (!room) throw Failure("the floor has no such room");
  RunShortcuts::MoveHeroInto(*room);
  playtest.Settle();
}

/// A box that holds the game until the player answers it, as a room's challenge does: no wave comes meanwhile.
void FailWhileABoxWaits() {
  const auto level = shell::LevelStateMachine::Existing();
  const auto boxes = shell::MessageBoxManager::Existing();
  // Both signs are needed: a box on the stack of a level that is not paused does not stop the
  // fight.
  if (!level || !level->IsPaused() || !boxes || boxes->MsgboxNameStack().empty()) return;
  throw Failure(fmt::format("the game waits for an answer in {}", boxes->MsgboxNameStack().back()));
}

void WinFight(Playtest& playtest, const Arguments&) {
  // Taken once, so the wait is for the room where the command began.
  const dungeon::RoomDataContainer& room = *Run().CurrentRoom();
  // This condition also does the work: RunUntil calls it before every frame, so enemies of a later
  // wave fall as they appear. The box is checked first, to fail at once with its name instead of
  // running into the time-out. In a room that is already Normal it succeeds without a frame.
  const auto slay = [&] {
    FailWhileABoxWaits();
    enemies::SlayEnemies();
    return room.roomState == dungeon::RoomState::Normal;
  };
  if (!playtest.RunUntil(slay)) throw Failure("the room has not opened");
}

void TakeUpSkill(Playtest& playtest, const Arguments& arguments) {
  const auto skills = combat::SkillController::Existing();
  if (!skills) throw Failure("the hero has no skills");
  const int slot = arguments.Count() > 1 ? Round(arguments.Number(1)) : 0;
  skills->ChangeSkill(arguments[0], static_cast<combat::SkillPosition>(slot));
  playtest.Step();
}

const Commands kCommands{
    {"run LEVEL FLOOR [DIFFICULTY]", "launch straight into a new run, and wait until the hero can move", StartRun,
     false},
    {"floor LEVEL FLOOR", "take the current run to that floor", JumpToFloor},
    {"until playing", "run until the hero can move on a floor", UntilPlaying},
    {"room KIND", "put the hero into a room: Fight, Exit, or a template's name, such as Boss", GoToRoom},
    {"win fight", "slay all enemies that come, until the doors open; fails while a box waits for an answer", WinFight},
    {"skill ID [SLOT]", "put a skill into one of the hero's slots, 0 to 2, the first by default", TakeUpSkill},
};

}  // namespace
}  // namespace playtest
