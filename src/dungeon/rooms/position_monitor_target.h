#pragma once

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace dungeon {

enum class PositionMonitorTargetType { Enemy, Door, Teleporter, Invalid };

/// What the arrows at the edge of the screen point to: enemies, and the doors and teleporters out of a room.
class IPositionMonitorTarget {
 public:
  virtual ~IPositionMonitorTarget() = default;

  virtual Vec3 TargetPosition() const = 0;
  virtual PositionMonitorTargetType MonitorType() const = 0;
};

}  // namespace dungeon
