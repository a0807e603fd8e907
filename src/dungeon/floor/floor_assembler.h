#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/values/grid.h"

namespace dungeon {

class ComplexCorridor;
class DungeonBuilder;
class FloorMinimap;
class Room;
class RoomDataContainer;

/// Turns the builder's layout into scene objects.
class FloorAssembler {
 public:
  /// The grid lies in the space of `origin`, and the objects go under `parent`.
  FloorAssembler(Ref<DungeonBuilder> builder, Ref<SceneObject> origin, Ref<SceneObject> parent,
                 Ref<SceneObject> closedDoor)
      : builder(builder), origin(origin), parent(parent), closedDoor(closedDoor) {}

  /// With their doors, in the builder's order.
  const std::vector<Ref<RoomDataContainer>>& BuildRooms();
  /// After the rooms.
  void BuildCorridors(FloorMinimap& minimap) const;
  /// Null for null.
  Ref<RoomDataContainer> InstanceOf(const std::shared_ptr<Room>& room) const;

 private:
  void FitDoors(RoomDataContainer& room) const;
  void GenerateDoor(RoomDataContainer& room, Point door) const;
  void WallUp(RoomDataContainer& room, Point door) const;
  Vec3 CorridorPosition(const ComplexCorridor& corridor) const;
  Vec3 WorldPosition(int x, int y, Vec3 offset = {}) const;

  Ref<DungeonBuilder> builder;
  Ref<SceneObject> origin, parent, closedDoor;
  std::vector<Ref<RoomDataContainer>> rooms;
};

}  // namespace dungeon
