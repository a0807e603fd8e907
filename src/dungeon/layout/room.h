#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "dungeon/layout/floor_grid.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

namespace dungeon {

class ComplexCorridor;
class RoomTemplate;

/// A room of the layout: a rectangle of cells, its doors, and what lies behind them.
class Room : public ICell {
 public:
  /// A door that has a corridor.
  struct CorridorData {
    int doorX = 0;
    int doorY = 0;
    Direction doorDirection = Direction::North;
    std::shared_ptr<ComplexCorridor> corridor;
  };

  explicit Room(RoomTemplate& source);

  int XPos() const override { return xPos; }
  int YPos() const override { return yPos; }
  // The outermost cells.
  int Left() const { return xPos; }
  int Right() const { return xPos + roomWidth - 1; }
  int Bottom() const { return yPos; }
  int Top() const { return yPos + roomHeight - 1; }
  bool ContainsPoint(int x, int y) const { return x >= Left() && x <= Right() && y >= Bottom() && y <= Top(); }
  /// Tests only the other room's corners, of which the far ones lie a cell beyond it.
  bool IntersectsWith(const Room& other) const;

  /// Once, as it moves the doors by the same amount.
  void PlaceRoom(int x, int y);
  void Inflate(int width, int height);

  /// The doors that are still free.
  const std::vector<Point>& ValidConnectPoints() const { return validConnectPoints; }
  bool ContainsValidConnectPoint() const { return !validConnectPoints.empty(); }
  /// The index of the first free door that faces a corridor running in `direction`.
  std::optional<int> GetValidConnectPoint(Direction direction) const;
  void RemoveConnectPoint(int index) { validConnectPoints.erase(validConnectPoints.begin() + index); }
  bool HasUnconnectedSide() const { return std::cmp_less(connectedRooms.Count(), corridorConnectPoints.size()); }

  const std::vector<CorridorData>& ConnectCorridorData() const { return connectCorridorData; }
  /// Does nothing on a side that has a corridor.
  void AttachCorridor(Point door, const std::shared_ptr<ComplexCorridor>& corridor);
  std::shared_ptr<ComplexCorridor> GetCorridorByDirection(Direction direction) const;
  void SetConnectedRoom(Direction direction, const std::shared_ptr<Room>& room) { connectedRooms[direction] = room; }

  int roomWidth = 0;
  int roomHeight = 0;
  int distanceToStart = 0;
  Ref<RoomTemplate> roomTemplate;
  OrderedMap<Direction, std::weak_ptr<Room>> connectedRooms;

 private:
  std::vector<Point> corridorConnectPoints;
  std::vector<Point> validConnectPoints;
  std::vector<CorridorData> connectCorridorData;
  int xPos = 0;
  int yPos = 0;
};

}  // namespace dungeon
