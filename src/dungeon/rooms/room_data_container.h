#pragma once

#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/values/grid.h"

namespace dungeon {

class DungeonDoorTrigger;
class Room;
class RoomMinimapData;
struct Element;

/// A room of the current floor.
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

  /// It brings its own doors.
  bool ignoreCreateDoor = false;
  bool isBossRoom = false;
  /// A rune stone may appear here.
  bool runeRoom = false;
  Ref<RoomMinimapData> minimapData;
  Ref<SceneObject> centerPoint, gameStartPoint, itemTeleporterPoint, challengeBoxPoint;
  std::vector<DoorWallConfig> wallConfigs;
  /// Filled by its ElementSpots as they wake.
  std::vector<std::shared_ptr<Element>> elementList;

  // Set when the floor is built.
  std::shared_ptr<Room> virtualRoom;
  int instanceID = 0;
  bool checkPointRoom = false;
  OrderedMap<Direction, Ref<RoomDataContainer>> connectedRooms;
  std::vector<Ref<DungeonDoorTrigger>> doorTriggers;

  bool explored = false;

 private:
  bool visibleOnMap = false;
};

}  // namespace dungeon
