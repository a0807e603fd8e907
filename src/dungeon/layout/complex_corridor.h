#pragma once

#include <memory>
#include <vector>

#include "dungeon/layout/floor_grid.h"

namespace dungeon {

class Room;

/// A corridor on the grid: a tree of corners, joined by straight legs.
class ComplexCorridor : public ICell, public std::enable_shared_from_this<ComplexCorridor> {
 public:
  enum Edge { NoEdge = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

  /// The edges through which a corridor passes a cell.
  enum class CorridorType {
    None = NoEdge,
    Horizontal = Left | Right,
    Vertical = Top | Bottom,
    SE = Right | Bottom,
    SW = Left | Bottom,
    NW = Left | Top,
    NE = Right | Top,
    LeftT = Left | Vertical,
    RightT = Right | Vertical,
    TopT = Top | Horizontal,
    BottomT = Bottom | Horizontal,
    Cross = Horizontal | Vertical,
  };

  /// A corner or an end.
  struct CorridorPoint {
    /// An end reads as the straight piece that leads to it.
    CorridorType Type() const;
    void UpdateDirection(Edge edge) { type |= edge; }

    int x = 0;
    int y = 0;
    int type = NoEdge;
    std::vector<std::shared_ptr<CorridorPoint>> connectPoint;
    std::weak_ptr<Room> connectRoom, enterRoom, exitRoom;
    /// The way in which it leaves `enterRoom`.
    Direction enterDirection = Direction::North;
    /// The side at which it reaches `exitRoom`.
    Direction exitDirection = Direction::North;
  };

  /// The least distance along an axis that is split into legs.
  static constexpr int MinTurnSize = 3;

  static Edge ConvertDirectionToEdge(Direction direction);
  static Edge ReverseDirection(Edge edge);

  int XPos() const override { return connectPoints.empty() ? 0 : RootConnectPoint().x; }
  int YPos() const override { return connectPoints.empty() ? 0 : RootConnectPoint().y; }
  CorridorPoint& RootConnectPoint() const { return *connectPoints.at(0); }
  const auto& ConnectPoints() const { return connectPoints; }

  CorridorPoint& CreateRootNode(Point source);
  /// Extends it from its point at `target` to a new one at `source`, whose edge `direction` faces back. Null when it
  /// has no point at `target`.
  std::shared_ptr<CorridorPoint> ConnectCorridorPoint(Point target, Point source, Edge direction);
  /// A root without legs contains nothing.
  bool ContainsPoint(int x, int y) const;
  /// The first point down the first legs that has no room yet, or else the last one.
  std::shared_ptr<CorridorPoint> GetEmptyTail() const;
  void UpdateCorridorMapData(FloorGrid& map) const;

 private:
  std::shared_ptr<CorridorPoint> ConnectComplexCorridorHorizontal(Point target, Point source, Edge vertical,
                                                                  Edge horizontal);
  std::shared_ptr<CorridorPoint> ConnectComplexCorridorVertical(Point target, Point source, Edge vertical,
                                                                Edge horizontal);
  std::shared_ptr<CorridorPoint> AddLeg(Point target, Point source, Edge direction);

  /// In the order of their making, the root first.
  std::vector<std::shared_ptr<CorridorPoint>> connectPoints;
};

}  // namespace dungeon
