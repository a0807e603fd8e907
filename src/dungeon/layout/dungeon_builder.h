#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "dungeon/layout/floor_grid.h"
#include "dungeon/layout/room_template_type.h"
#include "dungeon/layout/subtractive_random.h"
#include "foundation/singletons.h"

namespace dungeon {

class ComplexCorridor;
class Room;
class RoomContainer;

/// Lays out a floor on a grid. Every choice is a counted draw, so the seed and a count give the same floor again: a
/// change to the order of the draws breaks stored runs.
class DungeonBuilder : public Component, public SceneSingleton<DungeonBuilder> {
 public:
  using Rooms = std::vector<std::shared_ptr<Room>>;

  static void Describe(Type<DungeonBuilder>& type);

  /// From the lower bound up to, but without, `maxValue`. An empty range has no upper limit.
  int RandomNext(int minValue, int maxValue);
  /// Throws when there is nothing to choose from.
  int RandomIndex(size_t count);
  /// Seeds the generator and passes over so many draws.
  void InitRandom(int seed, int offset);
  int RandomSeed() const { return randomSeed; }
  int RandomOffset() const { return randomOffset; }
  int DungeonStartRandomOffset() const { return dungeonStartRandomOffset; }
  void SetDungeonStartRandomOffset(int value) { dungeonStartRandomOffset = value; }

  /// Lays out whole floors until one has all its rooms, and tells whether one did. The last attempt stays either way.
  bool LayOutFloor();
  /// The start room and the normal ones.
  void BuildDungeonData();
  /// Adds the special rooms and the exit, farthest from the start first. Tells whether all found a place.
  bool InitBossAndTreasureRoom();
  const Rooms& BuiltRooms() const { return builtRooms; }
  const std::vector<std::shared_ptr<ComplexCorridor>>& BuiltCorridors() const { return builtCorridors; }
  const std::shared_ptr<Room>& StartRoom() const { return startRoom; }
  /// Null when no exit found a place.
  const std::shared_ptr<Room>& CheckPointRoom() const { return checkPointRoom; }
  /// Drops the layout.
  void Release();

  /// Metres to a cell.
  int unit = 4;
  /// Cells from a corridor's first one to the next room's door.
  int constCorridorLength = 3;
  int maxRoomsCount = 6;
  /// The cells that stay free around a room.
  int roomDistance = 2;
  /// How far the way from a door is tested. (0, 0) tests nothing, and so makes no bent corridors.
  IntRange corridorLength;
  IntSize mapSize{128, 128};
  /// The most tries of one round of growth.
  int breakOut = 100;

  int npcRoomCount = 0;
  int bossRoomCount = 0;
  int treasureRoomCount = 0;
  int businessManCount = 0;
  int itemTeleporterCount = 0;
  Ref<RoomContainer> container;
  /// Otherwise the floor begins in the safe room.
  bool buildStartRoom = true;

 private:
  enum class CorridorItemHit { Invalid, ExistingCorridor, OriginRoom, ExistingRoom, OK };

  /// A free door of a built room, from which the floor may grow.
  struct Opening {
    std::shared_ptr<Room> origin;
    int doorIndex = 0;
    Point door;
  };

  /// What the way out of an opening runs into.
  struct Hit {
    CorridorItemHit kind = CorridorItemHit::OK;
    std::shared_ptr<Room> room = nullptr;
  };

  void OnWake() override;

  void CreateDungeonData();
  void GrowNormalRoom();
  std::shared_ptr<Room> CreateRoomOnEdge(Rooms& edgeRooms, RoomTemplateType type, int count);
  void CollectEdgeRooms(Rooms& edgeRooms) const;

  std::optional<Opening> GetTestValidConnectPoint(const std::shared_ptr<Room>& room);
  Hit CorridorPointTest(Point cell, const Room& origin) const;
  Hit CorridorMakeStraight(const Opening& opening);
  std::shared_ptr<Room> RoomAttemptBuildOnCorridor(const Opening& opening, RoomTemplateType type);
  bool VerifyRoom(Room room) const;
  void BuildComplexCorridor(const Opening& opening, const std::shared_ptr<Room>& target);
  void UseDoor(const std::shared_ptr<Room>& room, int doorIndex);
  void BuildRoom(const std::shared_ptr<Room>& room);
  void BuildCorridor(const std::shared_ptr<ComplexCorridor>& corridor);
  bool WalksCorridors() const { return corridorLength.m_Min != 0 || corridorLength.m_Max != 0; }

  int randomSeed = 90342;
  /// Takes a fresh seed at wake.
  bool enableRandom = false;
  SubtractiveRandom random{randomSeed};
  int randomOffset = 0;
  int dungeonStartRandomOffset = 0;

  FloorGrid map;
  Rooms builtRooms;
  std::vector<std::shared_ptr<ComplexCorridor>> builtCorridors;
  /// The rooms from which normal ones may grow.
  Rooms randomRoomContainer;
  std::shared_ptr<Room> startRoom, checkPointRoom;
  /// The room added last, from which the exit grows.
  std::shared_ptr<Room> currentRoom;
};

}  // namespace dungeon
