/*
 * Builds one floor of the run, either fresh or from a stored run, and puts the hero on it.
 * BuildDungeon calls the steps in a fixed order: lay out, assemble, restore, prepare the enemies,
 * open the first room, place the hero. Whether storageData is set decides between the two kinds of
 * floor in nearly every step, so it must stay in place until the last one is done.
 */
#include "client/client_service.h"
#include "combat/runes/rune_container.h"
#include "data/bodies/game_bodies.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/saves/game_storage_message.h"
#include "dungeon/drops/drop_manager.h"
#include "dungeon/floor/floor_assembler.h"
#include "dungeon/layout/dungeon_builder.h"
#include "dungeon/layout/room_container.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/waves/enemy_spawn_config_asset.h"
#include "dungeon/waves/enemy_spawner.h"
#include "engine/assets/mesh_loader.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "player/customization/customization_controller.h"
#include "presentation/camera/camera_follow_controller.h"
#include "shell/menus/screen_manager_ex.h"

namespace dungeon {
namespace {

// Tells the server which gear to keep. Inactive children are searched as well, and empty slots are
// left out of the list; gear that does not use external data sends no request at all.
void KeepOnlyEquippedWeapons(SceneObject& hero) {
  const auto gear = hero.GetComponentInChildren<player::CustomizationController>(Inactive::Include);
  if (!gear || !gear->useExternalData) return;
  const auto equipped = std::make_shared<data::ItemListMessage>();
  for (const player::OwnedGear& item : {gear->mainWeaponModel, gear->secondWeaponModel, gear->firearmWeaponModel,
                                        gear->cloakModel, gear->stampModel, gear->maskModel}) {
    if (item) equipped->itemList.emplace_back().instanceID = item->InstanceID();
  }
  client::Server().ClearCacheWeapons(equipped);
}

}  // namespace

void DungeonRoomManager::BuildDungeon(SceneObject& parentNode) {
  ForgetLastFloor();
  LayOutNextFloor();
  AssembleFloor(parentNode);
  KeepRoomMeshes(parentNode);
  // The rooms must have been assembled by now, and this has to precede PrepareRooms, which reads
  // the current room.
  if (storageData) RestoreRooms();
  PrepareRooms();
  OpenFirstRoom();
  SetPlayerPosition();
  if (storageData) LoadRobot();
  DungeonBuildDone.Raise();
  // The loading screen still shows: what the floor's first pictures, its pools and the HUD that opens with it will draw
  // is read now.
  Drawing::Prepare();
  if (const auto screens = shell::ScreenManagerEx::Instance())
    screens->PrepareState(shell::ScreenPanelsContainer::GameMenu);
  dungeonBuilt = true;
  // The builder is let go only now, since assembling asked it for the start and checkpoint rooms.
  // The stored run goes last, and the next floor is then built as a fresh one.
  DungeonBuilder::Instance()->Release();
  storageData = nullptr;
}

void DungeonRoomManager::ForgetLastFloor() {
  // The weapons that a stored run has lying on its floor must stay in the bag.
  if (!storageData) KeepOnlyEquippedWeapons(*player);
  if (const auto drops = DropManager::Existing()) drops->ClearDropItem();
  lineDataList.clear();
  areaDataList.clear();
  const auto runes = combat::RuneContainer::Existing();
  // Without a rune container the minimap stays hidden.
  minimapVisible = runes && runes->TestMinimapVisible();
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
  // Counted up before the special rooms and the floor rules are set, since both go by the new
  // number. With 3 floors to a style, going from 2 to 3 makes this the style's last floor.
  ++subDungeonLevel;
  // The minimap and the map box name the floor.
  NotifyPropertyChanged("CurrentDungeonLevel");
  NotifyPropertyChanged("FloorOfRun");
  // The special rooms and the rules below must reach the builder and the template before
  // LayOutFloor uses them.
  if (!tutarialRoom) specialRooms.InitDungeonBuilderSpecialRoom(builder, subDungeonLevel);
  roomTemplate->SetFloorRules({subDungeonLevel == maxLevelEachStyle, GetSpawnLevelValue()});
  builder.LayOutFloor();
}

void DungeonRoomManager::AssembleFloor(SceneObject& parentNode) {
  const Ref<DungeonBuilder> builder = DungeonBuilder::Instance();
  FloorAssembler assembler(builder, Self(), parentNode, closedDoor);
  rooms = assembler.BuildRooms();
  assembler.BuildCorridors(*this);
  // The rooms are built first, because InstanceOf looks up what the assembler has made. A fresh
  // run begins with the current room and the start room being the same.
  currentRoom = startRoom = assembler.InstanceOf(builder->StartRoom());
  currentCheckPoint = assembler.InstanceOf(builder->CheckPointRoom());
  // A floor may have no checkpoint room.
  if (currentCheckPoint) currentCheckPoint->checkPointRoom = true;
}

void DungeonRoomManager::KeepRoomMeshes(SceneObject& parentNode) {
  for (const Ref<MeshRenderer>& renderer : parentNode.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    const std::shared_ptr<const Mesh> mesh = renderer->GetMesh();
    // Holding the shared pointer keeps a room's mesh in memory when its renderers are gone. Many
    // renderers share one mesh, so each is listed once.
    if (mesh && IsRoomMeshPath(mesh->Path()) && std::ranges::find(levelMeshes, mesh) == levelMeshes.end()) {
      levelMeshes.push_back(mesh);
    }
  }
}

/// A stored wave comes back with the kinds that it had, which this floor's draws need not give again.
void DungeonRoomManager::PrepareRooms() const {
  EnemyCounts counts;
  const bool storedWave = storageData && !storageData->enemyStorageData.IsEmpty();
  for (const Ref<RoomDataContainer>& room : rooms) {
    // Only the room the hero was fighting in resumes at its stored wave; the others are counted
    // from 0.
    const bool restoresWave = storedWave && room == currentRoom;
    if (room->enemyAsset) room->enemyAsset->AnalyzeEnemyData(counts, restoresWave ? storageData->enemyWaveIndex : 0);
  }
  const auto& asset = currentRoom ? currentRoom->enemyAsset : nullptr;
  // Waves are numbered from 1 here: with three waves, 1 to 3 are accepted, while 0 and 4 add
  // nothing.
  if (storedWave && asset && storageData->enemyWaveIndex >= 1 && storageData->enemyWaveIndex <= asset->WaveCount()) {
    EnemyCounts ofWave;
    for (const auto& enemy : storageData->enemyStorageData.Values()) ++ofWave[enemy.enemyType];
    // If the draws ask for two of a kind and the stored wave has three, three are preloaded; if
    // they ask for five, it stays five.
    KeepLargerCounts(counts, ofWave);
  }
  EnemySpawner::Instance()->InitConfigData(roomTemplate->enemyConfig);
  // The spawner needs its configuration before it can preload, so this call comes second.
  EnemySpawner::Instance()->PreloadRoomEnemy(counts);
}

void DungeonRoomManager::OpenFirstRoom() {
  if (storageData) {
    // The restored elements tell whether a fight is still on, and only then are the doors locked
    // and the sign kept off. A fresh start room shows its sign and locks its doors before its
    // elements appear.
    const bool fighting = currentRoom->ActiveRoomElements(*storageData);
    currentRoom->LockDoor(fighting, true);
    currentRoom->SetEnableSign(!fighting);
  } else {
    currentRoom->SetEnableSign(true);
    currentRoom->LockDoor(true, false);
    currentRoom->ActiveRoomElements();
  }
  currentRoom->SetVisibleOnMap(true);
  currentRoom->explored = true;
}

void DungeonRoomManager::SetPlayerPosition() {
  player->SetPosition(storageData ? storageData->playerPosition : startRoom->gameStartPoint->Position());
  player->SetRotation(storageData ? storageData->playerRotation : startRoom->gameStartPoint->Rotation());
  // Read back after the move, so the minimap's base point and the camera both start from where the
  // hero now stands, in a stored run too.
  minimapBasePoint = player->Position();
  if (const auto camera = presentation::CameraFollowController::Existing())
    camera->ForceUpdatePosition(minimapBasePoint);
}

}  // namespace dungeon
