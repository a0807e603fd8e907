#pragma once

#include <memory>
#include <vector>

#include "dungeon/floor/floor_minimap.h"
#include "dungeon/run/special_room_plan.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace data {
struct GameStorageMessage;
}

namespace dungeon {

class RoomContainer;
class RoomDataContainer;

/// The dungeon of a run: how far the hero has come, and the floor that is being played.
class DungeonRoomManager : public BindableBehaviour, public SceneSingleton<DungeonRoomManager>, public FloorMinimap {
 public:
  static void Describe(Type<DungeonRoomManager>& type);

  /// Builds the next floor, or the stored one, and puts the hero on it.
  void BuildDungeon(SceneObject& parentNode);
  /// A stored run is waiting for its floor to be built.
  bool LoadStorageData() const { return storageData != nullptr; }

  const Ref<RoomDataContainer>& CurrentRoom() const { return currentRoom; }
  void SetCurrentRoom(const Ref<RoomDataContainer>& room);
  const Ref<RoomDataContainer>& CurrentCheckPoint() const { return currentCheckPoint; }

  Event<> DungeonBuildDone;

  int mainDungeonLevel = 0;
  /// The number of the floor within its level, from 1; 0 before the level's first.
  int subDungeonLevel = 0;
  int maxLevelEachStyle = 5;
  bool tutarialRoom = false;
  SpecialRoomPlan specialRooms;
  Ref<SceneObject> player;

  /// The current level's.
  Ref<RoomContainer> roomTemplate;
  /// By their `instanceID`.
  std::vector<Ref<RoomDataContainer>> rooms;
  bool dungeonBuilt = false;

 private:
  void OnFrame() override { UpdateMinimapPoint(); }

  // The steps of BuildDungeon, in floor/build_dungeon.cpp.
  void ForgetLastFloor();
  void LayOutNextFloor();
  void AssembleFloor(SceneObject& parentNode);
  void OpenFirstRoom();
  void SetPlayerPosition();

  Ref<SceneObject> closedDoor;
  Ref<RoomDataContainer> startRoom, currentRoom, currentCheckPoint;
  std::shared_ptr<data::GameStorageMessage> storageData;
};

}  // namespace dungeon
