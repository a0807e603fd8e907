/*
 * Drives a dungeon run from its start on the server, or from a stored state, through the scene's
 * loading to rooms and fights. The waits step frames until a condition holds and throw when time
 * runs out. LoadDungeon fills run and hero from the loaded scene, so the helpers for rooms and
 * fights need StartAt or Continue first.
 */
#include "game_support/run_test.h"

#include "client/client_service.h"
#include "data/mirrors/player_character.h"
#include "data/saves/game_storage_data.h"
#include "dungeon/run/run_shortcuts.h"
#include "dungeon/waves/enemy_spawner.h"
#include "dungeon/waves/pre_spawn_controller.h"
#include "enemies/body/slay_enemies.h"
#include "foundation/serialization/json_extension.h"
#include "screens/run/challenges/room_challenge_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/game_data_manager.h"
#include "shell/scenes/scene_loader_manager.h"

namespace dungeon {
namespace {

constexpr float kLongestFight = 60;

// Throwing ends the whole test, and works in helpers that return a value, where a fatal gtest
// assertion does not compile.
void Require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

}  // namespace

void RunTest::StartAt(int level, int floor, const std::string& difficulty) {
  StartRun(difficulty);
  LoadDungeon();
  run->JumpToFloor(level, floor);
  RunUntilPlaying();
}

void RunTest::Continue(const std::shared_ptr<data::GameStorageMessage>& stored) {
  Server().SaveDungeonData(stored);
  // The server must confirm the save before the relaunch, which begins again from what was saved.
  Require(std::get<0>(Await(Facade().ReplySaveDungeonDataEvent)) == server::LevelResult::Success, "Not stored");
  Relaunch();
  // Read back from the relaunched player's mirror, not taken from `stored`, so the state really
  // passes through the save.
  const auto saved = JsonExtension::FromJson<data::GameStorageData>(data::PlayerCharacter::Instance().StorageData());
  shell::GameDataManager::GetInstance()->storageMessage = saved.dungeonData;
  Server().LoadDungeonData();
  Require(std::get<0>(Await(Facade().ReplyLoadDungeonDataEvent)) == server::LevelResult::Success, "Not continued");
  LoadDungeon();
}

void RunTest::LoadDungeon() {
  Scenes::Load(shell::SceneLoaderManager::kDungeonScene);
  Step();
  Require(RunUntil(&RunShortcuts::IsSettled), "The dungeon has not loaded");
  run = DungeonRoomManager::Instance();
  hero = player::PlayerController::Instance();
}

void RunTest::RunUntilPlaying() {
  // Gives a floor change a frame to begin; without it IsPlaying could still hold for the floor
  // being left, and the wait would end at once.
  Step();
  Require(RunUntil(&RunShortcuts::IsPlaying), "The floor has not loaded");
  Step();
}

RoomDataContainer& RunTest::GoTo(std::string_view kind) {
  RoomDataContainer& room = *RunShortcuts::FindRoom(kind);
  RunShortcuts::MoveHeroInto(room);
  Step();
  AcceptChallenge();
  return room;
}

void RunTest::AcceptChallenge() {
  const auto& open = shell::MessageBoxManager::Instance()->MsgboxNameStack();
  // Does nothing when no challenge box is open, so GoTo can call it for any kind of room.
  if (std::ranges::count(open, screens::RoomChallengeViewModel::kBox) == 0) return;
  screens::RoomChallengeViewModel::Instance()->ExitCommand();
  Step();
}

std::vector<Ref<SceneObject>> RunTest::AwaitWave() {
  Require(RunUntil([&] { return !run->CurrentRoom()->enemySpawnController->IsLanding(); }), "The wave has not landed");
  return EnemySpawner::Instance()->CurrentAliveEnemy();
}

void RunTest::WinFight() {
  // The comma slays first and then yields the room's flag. This repeats on each poll, so enemies
  // that arrive in later waves are slain too.
  const auto slay = [&] { return enemies::SlayEnemies(), run->CurrentRoom()->enemyAllDead; };
  Require(RunUntil(slay, kLongestFight), "The room has not opened");
}

}  // namespace dungeon
