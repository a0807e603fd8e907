#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/saves/game_storage_message.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/values/grid.h"

namespace dungeon {

class DungeonDoorTrigger;
class EnemySpawnConfigAsset;
class PreSpawnController;
class Room;
class RoomChallengeConfigAsset;
class RoomMinimapData;
class RuneStone;
struct Element;
struct WaveSite;

/// Whether the doors shut while a room's enemies live.
enum class OpenDoorCondition { Fighting, Normal };
enum class RoomState { Normal, Locked };

/// A room of the current floor. It locks when the hero first comes in, runs its waves, and opens when they are beaten.
class RoomDataContainer : public Component {
 public:
  /// The wall that closes a side of a room with doors of its own.
  struct DoorWallConfig {
    static void Describe(Type<DoorWallConfig>& type);

    Direction direction = Direction::North;
    Ref<SceneObject> wallTarget;
  };

  static void Describe(Type<RoomDataContainer>& type);

  /// Opens the doors that have a room behind them.
  void InitDoors();
  bool VisibleOnMap() const;
  void SetVisibleOnMap(bool value) { visibleOnMap = value; }

  /// The hero has become its occupant.
  void EnterRoom();
  /// The hero has gone on to another room.
  void ReleaseDoorAndSign();
  /// Starts the next wave or clears the room, unless some of this wave are still to land.
  void EnemyAllDead();
  /// A room without waves never locks.
  void LockDoor(bool flag, bool ignoreSign);
  /// Shows or removes the arrows at the doors.
  void SetEnableSign(bool flag);
  /// Null when there is no door on that side.
  Ref<SceneObject> GetStartPointByDirection(Direction direction) const;

  /// Makes its chests, pots and drops, as the hero draws near.
  void ActiveRoomElements();
  void DeactiveRoomElements();
  /// For the room that a stored run comes back to. Tells whether its fight goes on.
  bool ActiveRoomElements(const data::GameStorageMessage& message);
  /// The wave and the rune stone.
  void SaveCurrentRoomData(data::GameStorageMessage& message);

  /// What its merchant has left, if it has one. Restored goods wait until the room is next activated.
  void StoreGoods(data::GameStorageMessage& message) const;
  void RestoreGoods(const data::GameStorageMessage& message);

  /// `item` is a loose drop, and an IDynamicGroupElement; `record` is enough to make it again.
  void RegisterDropItem(const Ref<Component>& item, const data::DropElement& record);
  void UnRegisterDropItem(const Ref<Component>& item);
  std::optional<data::DropElement> GetDropItemData(const Ref<Component>& item) const;
  /// All its drops, whether they lie about just now or are put away.
  std::vector<data::DropElement> AllDropItemData() const;

  /// It brings its own doors.
  bool ignoreCreateDoor = false;
  bool isBossRoom = false;
  /// A rune stone may appear here.
  bool runeRoom = false;
  Ref<RoomMinimapData> minimapData;
  Ref<SceneObject> centerPoint, gameStartPoint, itemTeleporterPoint, challengeBoxPoint;
  std::vector<DoorWallConfig> wallConfigs;
  /// Null in a peaceful room.
  std::shared_ptr<EnemySpawnConfigAsset> enemyAsset;
  std::shared_ptr<RoomChallengeConfigAsset> challengeConfig;
  Ref<PreSpawnController> enemySpawnController;
  /// Filled by its ElementSpots as they wake.
  std::vector<std::shared_ptr<Element>> elementList;

  // Set when the floor is built.
  std::shared_ptr<Room> virtualRoom;
  int instanceID = 0;
  bool checkPointRoom = false;
  OrderedMap<Direction, Ref<RoomDataContainer>> connectedRooms;
  std::vector<Ref<DungeonDoorTrigger>> doorTriggers;

  bool explored = false;
  bool enemyAllDead = false;
  RoomState roomState = RoomState::Normal;
  Ref<RuneStone> runeStone;
  /// Those of the current wave that have not been taken back yet, by their spawn ids.
  OrderedMap<int, data::EnemySpawnStorageData> enemyStorageContainer;
  /// Its drops while it is inactive.
  std::vector<data::DropElement> dropItemSerializeData;

 private:
  void ActiveEnemy();
  bool StartNextWave();
  bool HasEnemiesToCome() const;
  WaveSite Site();
  void Clear();
  void ReportClear() const;
  void Furnish();
  void SerializeDropItemData();
  void DeserializeDropItemData();

  OpenDoorCondition openDoorCondition = OpenDoorCondition::Fighting;
  bool visibleOnMap = false;
  bool elementsActived = false;
  /// The rune stone and the merchant's goods have been put out, which happens once on a floor.
  bool furnished = false;
  std::optional<std::vector<data::ItemData>> storedGoods;
  float enterRoomTime = 0;
  OrderedMap<Ref<Component>, data::DropElement> dropItemDataDictionary;
  std::vector<Ref<SceneObject>> doorSignContainer;
};

}  // namespace dungeon
