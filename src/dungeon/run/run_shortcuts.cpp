/*
 * Starts a run and moves the hero about a floor by calling the services and singletons directly.
 * BeginRun comes first; once a floor is built, the find functions search the run manager's rooms
 * and MoveHeroInto takes the hero to one of them. These use the run manager without testing for
 * it, so the dungeon's scene must be loaded.
 */
#include "dungeon/run/run_shortcuts.h"

#include <limits>

#include "client/client_service.h"
#include "client/network/network_core.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/scene/templates.h"
#include "presentation/camera/camera_follow_controller.h"
#include "server/local_server_service.h"
#include "shell/game_data_manager.h"
#include "shell/level/game_play_state_controller.h"

namespace dungeon::RunShortcuts {
namespace {

bool IsOfKind(const RoomDataContainer& room, std::string_view kind) {
  // Rooms without enemies, boss rooms and rooms already explored do not count as fights.
  if (kind == "Fight") return room.enemyAsset && !room.isBossRoom && !room.explored;
  if (kind == "Exit") return room.checkPointRoom;
  // "Boss" has no case of its own and is matched by name like any other.
  return room.Self().Name() == kind;
}

}  // namespace

void BeginRun(const std::string& difficulty) {
  Instantiate(Templates::Load("System/Services"));
  client::NetworkCore::Instance().Init();
  shell::GameDataManager::GetInstance();
  // A fault is logged and ends the call, so StartGame is reached only after the server has begun
  // its game.
  if (const auto fault = server::LocalServerService::Instance().BeginGame()) return Log::Error("{0}", *fault);
  client::Server().StartGame(difficulty);
}

bool IsSettled() {
  const auto play = shell::GamePlayStateController::Existing();
  // A controller that does not exist yet counts as not settled, so this can be polled during
  // loading.
  return play && (play->InGamePlayState() || play->CurrentStateName() == "WaitMapViewState");
}

bool IsPlaying() {
  const auto play = shell::GamePlayStateController::Existing();
  return play && play->InGamePlayState();
}

Ref<RoomDataContainer> FindRoom(std::string_view kind) {
  for (const Ref<RoomDataContainer>& room : DungeonRoomManager::Instance()->rooms) {
    if (IsOfKind(*room, kind)) return room;
  }
  return nullptr;
}

Ref<RoomDataContainer> FindNearestRoom(std::string_view kind, Vec3 from) {
  Ref<RoomDataContainer> nearest;
  float best = std::numeric_limits<float>::max();
  for (const Ref<RoomDataContainer>& room : DungeonRoomManager::Instance()->rooms) {
    const float distance = glm::distance(room->gameStartPoint->Position(), from);
    // Of two rooms equally near, the earlier in the list wins. If none is of the kind, the result
    // stays null.
    if (IsOfKind(*room, kind) && distance < best) nearest = room, best = distance;
  }
  return nearest;
}

void MoveHeroInto(RoomDataContainer& room) {
  DungeonRoomManager& run = *DungeonRoomManager::Instance();
  run.player->SetPosition(room.gameStartPoint->Position());
  presentation::CameraFollowController::Instance()->ForceUpdatePosition(run.player->Position());
  // CurrentRoom() is still the room being left, so its clearing up has to come before
  // SetCurrentRoom.
  run.CurrentRoom()->DeactiveRoomElements();
  run.CurrentRoom()->ReleaseDoorAndSign();
  room.SetVisibleOnMap(true);
  room.ActiveRoomElements();
  run.SetCurrentRoom(room);
  room.EnterRoom();
}

}  // namespace dungeon::RunShortcuts
