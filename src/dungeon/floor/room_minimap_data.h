#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/values/grid.h"

namespace dungeon {

/// A room's outline for the map. All points are in the space of its object.
class RoomMinimapData : public Component {
 public:
  struct Line {
    static void Describe(Type<Line>& type);

    Vec3 startPosition{}, endPosition{};
    bool markDisabled = false;
  };

  struct DoorLine : Line {
    static void Describe(Type<DoorLine>& type);

    Direction direction = Direction::North;
    /// When unused, it is drawn as a line of its own and not as a part of the wall.
    bool ignoreCombine = false;
  };

  static void Describe(Type<RoomMinimapData>& type);

  /// Leaves a gap there. It has no effect after the first GetLineData.
  void SetDoorAsUsed(Direction direction);
  const std::vector<Line>& GetLineData();
  /// Clockwise. The room's middle sees all of them, so a fan from there covers the floor.
  const std::vector<Vec3>& PlanePoints() const { return planePoints; }

 private:
  void CombineLinePoints(const DoorLine& door);

  std::vector<Line> linePoints;
  std::vector<Vec3> planePoints;
  std::vector<DoorLine> doorLine;
  std::optional<std::vector<Line>> data;
};

}  // namespace dungeon
