#include "data/saves/game_storage_message.h"
#include "dungeon/floor/floor_assembler.h"
#include "dungeon/layout/dungeon_builder.h"
#include "dungeon/layout/room_container.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "presentation/camera/camera_follow_controller.h"

namespace dungeon {

void DungeonRoomManager::BuildDungeon(SceneObject& parentNode) {
  ForgetLastFloor();
  LayOutNextFloor();
  AssembleFloor(parentNode);
  // UNWIRED(DungeonRoomManager): with storageData, bring back the stored rooms and the current one
  // UNWIRED(EnemySpawner): PrepareRooms: preload each kind of enemy as often as any one wave of the floor has it
  OpenFirstRoom();
  SetPlayerPosition();
  // UNWIRED(DungeonRoomManager): with storageData, LoadRobot
  DungeonBuildDone.Raise();
  dungeonBuilt = true;
  DungeonBuilder::Instance()->Release();
  storageData = nullptr;
}

void DungeonRoomManager::ForgetLastFloor() {
  // UNWIRED(PlayerController): unless storageData is set, whose weapons on the ground must stay in the bag, send
  // ClearCacheWeapons with the instance ids of the main and second weapon, firearm, and worn cloak, stamp and mask
  // UNWIRED(DropController): ClearDropItem, so that each rune may drop again
  lineDataList.clear();
  areaDataList.clear();
  // UNWIRED(RuneContainer): minimapVisible = TestMinimapVisible()
}

void DungeonRoomManager::LayOutNextFloor() {
  DungeonBuilder& builder = *DungeonBuilder::Instance();
  builder.SetDungeonStartRandomOffset(builder.RandomOffset());
  if (storageData) {
    builder.buildStartRoom = storageData->buildStartRoom;
    roomTemplate->DeserializeConfigTemplate(*storageData);
  } else {
    roomTemplate->SaveCurrentRemoveIndex();
  }
  ++subDungeonLevel;
  if (!tutarialRoom) specialRooms.InitDungeonBuilderSpecialRoom(builder, subDungeonLevel);
  // UNWIRED(DungeonRoomManager): GetSpawnLevelValue() in place of nullopt
  roomTemplate->SetFloorRules({subDungeonLevel == maxLevelEachStyle, std::nullopt});
  builder.LayOutFloor();
}

void DungeonRoomManager::AssembleFloor(SceneObject& parentNode) {
  const Ref<DungeonBuilder> builder = DungeonBuilder::Instance();
  FloorAssembler assembler(builder, Self(), parentNode, closedDoor);
  rooms = assembler.BuildRooms();
  assembler.BuildCorridors(*this);
  currentRoom = startRoom = assembler.InstanceOf(builder->StartRoom());
  currentCheckPoint = assembler.InstanceOf(builder->CheckPointRoom());
  if (currentCheckPoint) currentCheckPoint->checkPointRoom = true;
}

void DungeonRoomManager::OpenFirstRoom() {
  // UNWIRED(RoomDataContainer): fresh: SetEnableSign(true), LockDoor(true, false), ActiveRoomElements(). With
  // storageData: fighting = ActiveRoomElements(*storageData), LockDoor(fighting, !fighting), SetEnableSign(!fighting)
  currentRoom->SetVisibleOnMap(true);
  currentRoom->explored = true;
}

void DungeonRoomManager::SetPlayerPosition() {
  player->SetPosition(storageData ? storageData->playerPosition : startRoom->gameStartPoint->Position());
  player->SetRotation(storageData ? storageData->playerRotation : startRoom->gameStartPoint->Rotation());
  minimapBasePoint = player->Position();
  if (const auto camera = presentation::CameraFollowController::Existing())
    camera->ForceUpdatePosition(minimapBasePoint);
}

}  // namespace dungeon
