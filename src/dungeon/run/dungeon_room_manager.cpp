/*
 * Carries a run from floor to floor. OnStart opens it, from the stored message when there is one
 * and otherwise anew. LoadNextLevelRoom then moves on to the next floor or, after a level's last,
 * to the map scene, until WinRun ends the last level. mainDungeonLevel and subDungeonLevel say
 * where the run stands, and the functions that answer for difficulty, treasure and spawn levels
 * work from them and the run's difficulty id. A floor is left before the next is loaded, since
 * currentAddtiveScene remembers a single scene.
 */
#include "dungeon/run/dungeon_room_manager.h"

#include <algorithm>

#include "combat/skills/skill_controller.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/texts/localization.h"
#include "dungeon/dungeon_item.h"
#include "dungeon/elements/game_element_controller.h"
#include "dungeon/exits/rune_stone.h"
#include "dungeon/layout/dungeon_builder.h"
#include "dungeon/layout/room_container.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/waves/enemy_spawner.h"
#include "engine/reflect/format.h"
#include "engine/scene/component_filter.h"
#include "foundation/binding/model/command.h"
#include "player/customization/customization_controller.h"
#include "player/player_controller.h"
#include "screens/meta/runes/rune_shop_view_model.h"
#include "screens/run/hints/mission_npc_hint_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "screens/run/pause/game_resume_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/game_data_manager.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/level/level_state_machine.h"
#include "shell/scenes/scene_loader_manager.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace dungeon {
namespace {

using shell::GamePlayStateController;
using shell::LevelStateMachine;

/// The empty scene in which all floors but a level's first are built.
constexpr char kLaterFloorScene[] = "DummyLevel";
constexpr int kDoorsOfARoom = 4;
constexpr char kMapBox[] = "MinimapMessageBox";

const std::string& DifficultyID() { return data::InGameCacheManager::Instance().CacheMessage()->CurrentLevelID(); }

/// 0 outside a run that the server knows of.
int EnemyDataIndex() {
  const auto row =
      DifficultyID().empty() ? nullptr : data::GameDataSet::Instance().GetLevelDifficultyData(DifficultyID());
  return row ? row->EnemyDataIndex : 0;
}

std::string SceneOfLevel(int level) {
  const auto row = data::GameDataSet::Instance().GetLevelData(level);
  if (!row || row->SceneName.empty()) throw std::out_of_range(fmt::format("There is no level {}", level));
  return row->SceneName;
}

/// From the stored run, if there is one.
void DressHero(player::PlayerController& hero, const std::shared_ptr<data::GameStorageMessage>& stored) {
  player::CustomizationController& wardrobe = *hero.customization;
  if (wardrobe.useExternalData) {
    const std::string& character = data::PlayerCharacter::Instance().CurrentCharacter();
    if (const auto row = data::GameDataSet::Instance().GetCharacterItemData(character))
      wardrobe.defaultCloak = row->CloakAssetName;
  }
  // The run's weapons are looked up in the inventory, and each change there reaches the hero.
  const Ref<player::IChangeWeaponController> inventory = screens::InGameInventoryViewModel::Existing();
  player::CustomizationController::Dependants dependants;
  if (const Ref<combat::SkillController> skills = combat::SkillController::Existing()) dependants.push_back(skills);
  if (stored) {
    wardrobe.InitializeWithStorageData(*stored, inventory, dependants);
  } else {
    wardrobe.Initialize(inventory, dependants);
  }
}

}  // namespace

REGISTER_TYPE(DungeonRoomManager, BindableBehaviour);

void DungeonRoomManager::Describe(Type<DungeonRoomManager>& type) {
  using T = DungeonRoomManager;
  DeclareSource(type);
  DeclareCommand<&T::ShowMapCommand>(type, "ShowMap");
  type.Fields<&T::endDungeonLevel, &T::maxLevelEachStyle, &T::mapSceneName, &T::specialRooms, &T::spwanConfigs>();
  type.Fields<&T::tutarialRoom, &T::tutarialRoomName, &T::tutorialRewards>();
  type.Fields<&T::player, &T::playerLayer, &T::startRoom, &T::minimapLerpTime, &T::minimapBasePoint>();
  type.Fields<&T::openFxTemplate, &T::closeFxTemplate, &T::lrOpenFxTemplate, &T::lrCloseFxPreab>();
  type.Fields<&T::closedDoor, &T::nextRoomSignTemplate, &T::itemTeleporter, &T::runeStone, &T::runeSpawnPlace>();
  type.Fields<&T::enterRoomAudioName, &T::enemyBornAudioName, &T::gachaBoxInitAudioName, &T::openDoorAudioName>();
  type.Getters<&T::CurrentDungeonLevel, &T::FloorOfRun>();
}

void DungeonRoomManager::OnWake() { currentRoom = startRoom; }

// What the run begins with names templates, and a stored run rooms and foes, that may not be readable.
void DungeonRoomManager::OnStart() {
  try {
    OpenRun();
  } catch (const std::exception& error) {
    GamePlayStateController::TellBroken(*this, fmt::format("The run cannot begin: {0}", error.what()));
  }
}

void DungeonRoomManager::OpenRun() {
  const auto boxes = shell::MessageBoxManager::Instance();
  if (boxes->HasBox(kMapBox)) {
    // CurrentDungeonLevel is worked out when it is read, so its binding has to be told to read it
    // again when the map box changes state.
    boxes->RegisterStateEvent(kMapBox, {this, [this] { NotifyPropertyChanged("CurrentDungeonLevel"); }}, nullptr);
  }
  for (const auto& doorFx : {openFxTemplate, closeFxTemplate, lrOpenFxTemplate, lrCloseFxPreab, nextRoomSignTemplate}) {
    if (doorFx) GameElementController::Instance()->RegisterTemplate(doorFx, kDoorsOfARoom);
  }
  data::GameDataSet::Instance().Init();
  if (startRoom) OpenFirstRoom();
  // The inventory is set up before DressHero, which has the run's weapons looked up in it.
  if (const auto inventory = screens::InGameInventoryViewModel::Existing()) inventory->InitOnStart();
  // Taken out of the data manager, so that this message is restored once and the next run begins
  // anew unless another has been stored.
  storageData = std::exchange(shell::GameDataManager::GetInstance()->storageMessage, nullptr);
  DressHero(*player->GetComponent<player::PlayerController>(), storageData);
  if (storageData) {
    RestoreRun();
  } else {
    BeginNewRun();
  }
}

void DungeonRoomManager::BeginNewRun() {
  if (const auto inventory = screens::InGameInventoryViewModel::Existing()) inventory->LoadBagData();
  DrawSpecialRooms();
  // The tutorial goes straight into its room and raises the level at once; an ordinary run shows
  // the map first, with the level unchanged.
  if (tutarialRoom) {
    LoadNextDungeonLevel(tutarialRoomName);
  } else {
    GamePlayStateController::Instance()->LoadMapLevel(LoadAdditive(mapSceneName));
  }
}

void DungeonRoomManager::LoadNextDungeonLevel(const std::string& sceneName, bool init) {
  // A plain call moves on by a level, from 1 to 2 for example. With init the level has been set
  // already, as JumpToFloor does.
  if (!init) ++mainDungeonLevel;
  GamePlayStateController::Instance()->StartLoadLevel(LoadAdditive(sceneName), true, false);
}

void DungeonRoomManager::ContinueDungeonWithStorageData() {
  GamePlayStateController::Instance()->StartLoadLevel(LoadAdditive(SceneOfLevel(mainDungeonLevel)), false, false);
}

void DungeonRoomManager::LoadNextLevelRoom() {
  // With 3 floors to a level, floors 1 and 2 lead to another floor, and floor 3 leads out of the
  // level. The room template and the level's meshes outlive LeaveFloor and go only with
  // LeaveLevel.
  if (subDungeonLevel != maxLevelEachStyle) {
    if (const auto hints = screens::MissionNpcHintViewModel::Existing()) hints->ClearMissionHint();
    LeaveFloor();
    GamePlayStateController::Instance()->StartLoadLevel(LoadAdditive(kLaterFloorScene), false, false);
    return;
  }
  const int lastFloor = subDungeonLevel;
  LeaveLevel();
  // The level is raised only when the next one is loaded, so this is still the one just finished.
  if (mainDungeonLevel == endDungeonLevel) {
    // The result box names the floor that was cleared.
    subDungeonLevel = lastFloor;
    return WinRun();
  }
  DrawSpecialRooms();
  if (!tutarialRoom) GamePlayStateController::Instance()->LoadMapLevel(LoadAdditive(mapSceneName));
}

void DungeonRoomManager::LoadNextTestRoom() {
  currentRoom->DeactiveRoomElements();
  LoadNextLevelRoom();
}

void DungeonRoomManager::JumpToFloor(int level, int floor) {
  // Both checks come before anything is taken down, so that a level or floor that does not exist
  // throws and leaves the present floor as it was.
  const std::string sceneName = SceneOfLevel(level);
  if (floor < 1 || floor > maxLevelEachStyle) throw std::out_of_range(fmt::format("There is no floor {}", floor));
  LeaveLevel();
  DrawSpecialRooms();
  mainDungeonLevel = level;
  // One less than the floor wanted, just as LeaveLevel's 0 stands before floor 1: for floor 3, 2
  // is set.
  subDungeonLevel = floor - 1;
  LoadNextDungeonLevel(sceneName, true);
}

void DungeonRoomManager::TelepotorToMainMenu() {
  shell::Tutorial::EndStage(shell::GuideStageType::DungeonTutorialRoom);
  shell::SceneLoaderManager::LoadScene(shell::SceneLoaderManager::kHubScene);
}

void DungeonRoomManager::LeaveFloor() {
  if (const auto runeShop = screens::RuneShopViewModel::Existing()) runeShop->ClearPendingRandomRune();
  // The room gives back its pooled door effects and its signs while its scene is still loaded.
  if (currentRoom) currentRoom->ReleaseDoorAndSign();
  rooms.clear();
  if (roomTemplate) {
    // A floor holds thousands of components, and a few of them are items.
    for (const auto& item : ComponentFilter<IDungeonItem>().GetComponentsInChildren(*roomTemplate->dynamicGroup))
      item->ExitRoom();
  }
  // The name is cleared as it is used, so that leaving twice does not unload twice.
  if (!currentAddtiveScene.empty()) Scenes::Unload(std::exchange(currentAddtiveScene, {}));
}

void DungeonRoomManager::LeaveLevel() {
  // Must come first, as it still walks through the template that is destroyed below.
  LeaveFloor();
  EnemySpawner::Instance()->ClearConfigData();
  if (roomTemplate) Destroy(std::exchange(roomTemplate, nullptr)->Self());
  levelMeshes.clear();
  subDungeonLevel = 0;
}

void DungeonRoomManager::WinRun() {
  // The floor has gone from under the hero.
  player->SetActive(false);
  GamePlayStateController::Instance()->UpdateViewInfo();
  screens::GameResumeViewModel::Instance()->SetPropertyOnSuccess();
  shell::MessageBoxManager::Instance()->Open(shell::ScreenPanelsContainer::CompleteGameMessageBox);
}

std::shared_ptr<AsyncOperation> DungeonRoomManager::LoadAdditive(const std::string& sceneName) {
  // Noted as the load starts, for LeaveFloor to unload later. The former name is overwritten, so
  // LeaveFloor can unload that scene only if it runs before this.
  currentAddtiveScene = sceneName;
  return Scenes::LoadAsync(sceneName, LoadMode::Additive);
}

void DungeonRoomManager::DrawSpecialRooms() {
  specialRooms.GenerateSpecialRoomConfig(*DungeonBuilder::Instance(), maxLevelEachStyle);
}

std::string DungeonRoomManager::CurrentLevelName() const {
  const auto row = data::GameDataSet::Instance().GetLevelData(mainDungeonLevel);
  return row ? row->LevelName : "";
}

std::string DungeonRoomManager::CurrentDungeonLevel() const {
  return Format(data::Localize("Map.Floor"), CurrentLevelName(), subDungeonLevel);
}

// The game is paused once the box is open, and stays so until the box's result callback, CloseMap,
// puts it back to normal.
void DungeonRoomManager::ShowMapCommand() {
  shell::MessageBoxManager::Instance()->Open(kMapBox, {.resultCallback = {this, &DungeonRoomManager::CloseMap}});
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
}

void DungeonRoomManager::CloseMap() { LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState); }

void DungeonRoomManager::SetCurrentRoom(const Ref<RoomDataContainer>& room) {
  // Set before the event is raised, so that listeners read the new room.
  currentRoom = room;
  BasePointUpdate.Raise();
}

void DungeonRoomManager::OnRoomExplored() const {
  // The checkpoint does not wait for itself: on a floor of 6 rooms, one of them the checkpoint, it
  // shows on the map once the other 5 are explored.
  const auto isDone = [](const Ref<RoomDataContainer>& room) { return room->explored || room->checkPointRoom; };
  if (currentCheckPoint && std::ranges::all_of(rooms, isDone)) currentCheckPoint->SetVisibleOnMap(true);
}

// The data index counts from 0 and this value from 1, so a run without a known difficulty has 1.
int DungeonRoomManager::GetEnemyDifficultyValue() const { return EnemyDataIndex() + 1; }

int DungeonRoomManager::GetTreasureDropIndex() const {
  // Each difficulty takes endDungeonLevel places in a row, one for each level: with 5 levels, data
  // index 1 and level 3 give 1 * 5 + 3 - 1 = 7. The lower bound catches level 0, which would give
  // -1 at index 0.
  return DifficultyID().empty() ? 0 : std::max(0, EnemyDataIndex() * endDungeonLevel + mainDungeonLevel - 1);
}

std::optional<std::vector<int>> DungeonRoomManager::GetSpawnLevelValue() const {
  const auto config = std::ranges::find(spwanConfigs, DifficultyID(), &SpwanLevelConfig::gameLevelID);
  // An empty id is refused even if a config carries an empty one, so a run without a difficulty
  // has no values here. An unlisted id has none either.
  if (DifficultyID().empty() || config == spwanConfigs.end()) return std::nullopt;
  return config->Find(mainDungeonLevel, subDungeonLevel);
}

Ref<SceneObject> DungeonRoomManager::GetNpcItem(std::string_view itemName) const {
  // The template is gone once a level has been left, and the answer is then null, as it is for an
  // unknown name.
  if (!roomTemplate) return nullptr;
  const auto found = std::ranges::find_if(roomTemplate->npcConfig, [&](auto& npc) { return npc->Name() == itemName; });
  return found == roomTemplate->npcConfig.end() ? nullptr : *found;
}

}  // namespace dungeon
