#pragma once

#include <map>
#include <set>
#include <vector>

#include "dungeon/layout/room_template_type.h"
#include "foundation/values/grid.h"

namespace dungeon {

class DungeonBuilder;

/// Which floors of a level get which special rooms.
class SpecialRoomPlan {
 public:
  static void Describe(Type<SpecialRoomPlan>& type);

  /// Draws the plan for a level of so many floors.
  void GenerateSpecialRoomConfig(DungeonBuilder& builder, int floors);
  /// Gives the builder the counts for a floor, numbered from 1.
  void InitDungeonBuilderSpecialRoom(DungeonBuilder& builder, int floor) const;
  /// The builder's count of draws when the plan was drawn, from which a stored run draws it again.
  int RoomTypeRandomOffset() const { return roomTypeRandomOffset; }

 private:
  void RandomNpcRoom(DungeonBuilder& builder, int floors);

  /// All but one of these are given to a floor each.
  std::vector<RoomTemplateType> typeList{RoomTemplateType::Treasure, RoomTemplateType::BusinessMan,
                                         RoomTemplateType::ItemTeleporter};
  bool useNpcRoom = false;
  /// A candidate floor's chance of an NPC room is `min` in `max`.
  IntRange npcRoomRandom;

  std::map<int, RoomTemplateType> specialRoomDictionary;
  std::set<int> npcFloors;
  /// The floor without a treasure room, unless the plan gives it one.
  int ignoreTreasureDungeon = 0;
  int roomTypeRandomOffset = 0;
};

}  // namespace dungeon
