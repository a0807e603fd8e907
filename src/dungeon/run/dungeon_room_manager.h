#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "dungeon/floor/floor_minimap.h"
#include "dungeon/run/special_room_plan.h"
#include "dungeon/run/spwan_level_config.h"
#include "dungeon/run/tutorial_rewards.h"
#include "engine/scene/layers.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace engine {
class Mesh;
class ParticleSystem;
}  // namespace engine
namespace data {
struct GameStorageMessage;
}

namespace dungeon {

class IDungeonSerializer;
class RoomContainer;
class RoomDataContainer;
class RuneStone;

/// The dungeon of a run: how far the hero has come, the floor that is being played, and which scene comes next.
class DungeonRoomManager : public BindableBehaviour, public SceneSingleton<DungeonRoomManager>, public FloorMinimap {
 public:
  static void Describe(Type<DungeonRoomManager>& type);

  // The way down.
  /// Loads a level's scene; unless `init`, as the level after the current one.
  void LoadNextDungeonLevel(const std::string& sceneName, bool init = false);
  /// Leaves the floor: for the next one, for the map between levels, or for the run's end.
  void LoadNextLevelRoom();
  void LoadNextTestRoom();
  /// For tests and tools. The floor or the map must have finished loading.
  void JumpToFloor(int level, int floor);
  void TelepotorToMainMenu();
  /// Builds the next floor, or the stored one, and puts the hero on it.
  void BuildDungeon(SceneObject& parentNode);
  /// Counted over the whole run, from 1.
  int FloorOfRun() const { return subDungeonLevel + maxLevelEachStyle * (mainDungeonLevel - 1); }
  std::string CurrentLevelName() const;
  std::string CurrentDungeonLevel() const;

  const Ref<RoomDataContainer>& CurrentRoom() const { return currentRoom; }
  void SetCurrentRoom(const Ref<RoomDataContainer>& room);
  const Ref<RoomDataContainer>& CurrentCheckPoint() const { return currentCheckPoint; }
  /// Shows the exit on the map once all other rooms have been seen.
  void OnRoomExplored() const;

  // What the difficulty and the depth mean to others.
  /// The row of the enemies' columns.
  int GetEnemyDifficultyValue() const;
  /// The place in a chest's or a boss's list of drops.
  int GetTreasureDropIndex() const;
  /// Without a list, everything is allowed on this floor.
  std::optional<std::vector<int>> GetSpawnLevelValue() const;
  /// The current level's template of that name, or null.
  Ref<SceneObject> GetNpcItem(std::string_view itemName) const;
  void GetTutorialReward() { tutorialRewards.GetTutorialReward(); }

  // The stored run, in run/stored_run.cpp.
  std::shared_ptr<data::GameStorageMessage> GenerateStorageData();
  /// A stored run is waiting for its floor to be built.
  bool LoadStorageData() const { return storageData != nullptr; }
  const std::shared_ptr<data::GameStorageMessage>& GetStorageData() const { return storageData; }
  /// In OnWake, so as to be there for the restoring. A participant that is destroyed drops out by itself.
  void RegisterSerializer(const Ref<IDungeonSerializer>& serializer);
  void UnregisterSerializer(const Ref<IDungeonSerializer>& serializer);

  // What it puts into rooms, in run/room_props.cpp. Each answers null when there is nothing to put.
  Ref<ParticleSystem> GeneraterDoorOpenFx(SceneObject& parent, Direction direction) const;
  Ref<ParticleSystem> GeneraterDoorCloseFx(SceneObject& parent, Direction direction) const;
  Ref<SceneObject> GeneraterNextRoomSign(Vec3 position, Direction direction) const;
  Ref<RuneStone> GenerateRuneStone(const RoomDataContainer& room) const;
  void GenerateLevelTeleporter(const RoomContainer& roomContainer, SceneObject& pivotPoint) const;
  /// One that leads nowhere.
  void GenerateTeleporterModel() const;
  void GenerateItemTeleporter() const;
  void PlayAudio() const;
  void PlayEnemyBornAudio() const;
  void PlayGachaBoxBornAudio() const;
  void PlayOpenDoorAudio() const;

  Event<> DungeonBuildDone;
  Event<> CurrentRoomEnemyAllDead;

  int mainDungeonLevel = 0;
  /// The number of the floor within its level, from 1; 0 before the level's first.
  int subDungeonLevel = 0;
  int maxLevelEachStyle = 5;
  int endDungeonLevel = 0;
  /// How often the run has gone round all its levels.
  int currentDifficulty = 0;
  bool tutarialRoom = false;
  /// The hero has left the rune shop of the tutorial room, which lets the tutorial point at the exit.
  bool tutorialRoomExitRuneShop = false;
  std::string mapSceneName = "MapScene";
  SpecialRoomPlan specialRooms;
  Ref<SceneObject> player;
  /// The companion, while one lives.
  Ref<IDungeonSerializer> robotInstitante;

  /// The current level's.
  Ref<RoomContainer> roomTemplate;
  /// By their `instanceID`.
  std::vector<Ref<RoomDataContainer>> rooms;
  bool dungeonBuilt = false;
  /// The current floor could not be built, and its box is up: there is nothing to play.
  bool floorBroken = false;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override { UpdateMinimapPoint(); }

  /// Begins the run, or the stored one again.
  void OpenRun();
  void BeginNewRun();
  void LeaveFloor();
  void LeaveLevel();
  void WinRun();
  std::shared_ptr<AsyncOperation> LoadAdditive(const std::string& sceneName);
  void DrawSpecialRooms();
  void ShowMapCommand();
  void CloseMap();

  // The steps of BuildDungeon, in floor/build_dungeon.cpp.
  void ForgetLastFloor();
  void LayOutNextFloor();
  void AssembleFloor(SceneObject& parentNode);
  void KeepRoomMeshes(SceneObject& parentNode);
  void PrepareRooms() const;
  void OpenFirstRoom();
  void SetPlayerPosition();

  void RestoreRun();
  void ContinueDungeonWithStorageData();
  void RestoreRooms();
  void LoadRobot();

  std::string tutarialRoomName;
  TutorialRewards tutorialRewards;
  std::vector<SpwanLevelConfig> spwanConfigs;
  /// The first two are for north and south doors.
  Ref<SceneObject> openFxTemplate, closeFxTemplate, lrOpenFxTemplate, lrCloseFxPreab;
  Ref<SceneObject> closedDoor, nextRoomSignTemplate, itemTeleporter;
  Ref<RuneStone> runeStone;
  /// A rune stone may appear on every so many floors of the run.
  int runeSpawnPlace = 3;
  LayerMask playerLayer;
  std::string enterRoomAudioName, enemyBornAudioName, gachaBoxInitAudioName, openDoorAudioName;

  std::string currentAddtiveScene;
  Ref<RoomDataContainer> startRoom, currentRoom, currentCheckPoint;
  std::shared_ptr<data::GameStorageMessage> storageData;
  std::vector<Ref<IDungeonSerializer>> dungeonSerializeTarget;
  /// A room's mesh is otherwise freed with its floor, and built again for the next one, which draws on the same rooms.
  /// A floor uses most of its level's rooms, so holding them until the run leaves the level costs little.
  std::vector<std::shared_ptr<const Mesh>> levelMeshes;
};

}  // namespace dungeon
