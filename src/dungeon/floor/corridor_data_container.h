#pragma once

#include "engine/scene/component.h"
#include "foundation/values/grid.h"

namespace foundation {
class SensorController;
}

namespace dungeon {

class RoomDataContainer;

/// Hands the hero over from the room at one end of a corridor to the room at the other.
class CorridorDataContainer : public Component {
 public:
  static void Describe(Type<CorridorDataContainer>& type);

  /// `side` is the side of that room at which the corridor lies.
  void SetRoom(Direction side, const Ref<RoomDataContainer>& room);

 private:
  using End = Ref<RoomDataContainer> CorridorDataContainer::*;

  void OnStart() override;
  void Watch(SensorController& sensor, SensorController& activator, End here, End beyond);

  /// Just inside the rooms.
  Ref<SensorController> northOrWestSensor, southOrEastSensor;
  /// Near the middle, where neither room's elements are in sight.
  Ref<SensorController> northOrWestActivator, sourthOrEastActivetor;
  Ref<RoomDataContainer> northOrWestRoom, southOrEastRoom;
};

}  // namespace dungeon
