/*
 * Draws once for a level which floors get special rooms, then turns that plan into room counts for
 * one floor at a time. Each draw goes through the builder, so the same seed and offset give the
 * same plan again, provided that the order of the draws stays as it is.
 */
#include "dungeon/run/special_room_plan.h"

#include "dungeon/layout/dungeon_builder.h"

namespace dungeon {
namespace {

// The drawn item leaves the list, so no floor or type is drawn twice. The list must not be empty.
template <class T>
T TakeAny(DungeonBuilder& builder, std::vector<T>& items) {
  const auto drawn = items.begin() + builder.RandomIndex(items.size());
  const T item = *drawn;
  items.erase(drawn);
  return item;
}

}  // namespace

void SpecialRoomPlan::Describe(Type<SpecialRoomPlan>& type) {
  type.Fields<&SpecialRoomPlan::typeList, &SpecialRoomPlan::useNpcRoom, &SpecialRoomPlan::npcRoomRandom>();
}

void SpecialRoomPlan::GenerateSpecialRoomConfig(DungeonBuilder& builder, int floors) {
  // Noted before the first draw; taken later, a stored run would start too far on and get another
  // plan.
  roomTypeRandomOffset = builder.RandomOffset();
  specialRoomDictionary = {{floors, RoomTemplateType::Boss}};
  std::vector<int> candidates;
  // The last floor is left out, as it already holds the boss.
  for (int floor = 1; floor < floors; ++floor) candidates.push_back(floor);
  // One type is always left over: three types fill two floors, if there are that many candidates.
  for (std::vector<RoomTemplateType> types = typeList; types.size() > 1 && !candidates.empty();) {
    const int floor = TakeAny(builder, candidates);
    specialRoomDictionary[floor] = TakeAny(builder, types);
  }
  ignoreTreasureDungeon = builder.RandomNext(1, floors);
  if (useNpcRoom) RandomNpcRoom(builder, floors);
}

void SpecialRoomPlan::RandomNpcRoom(DungeonBuilder& builder, int floors) {
  npcFloors.clear();
  for (int floor = 1; floor <= floors; floor += 2) {
    // With five floors, a draw of 3 from 1 to 5 makes floor 3 a candidate; the next draw starts at
    // 5, and 7 ends the loop. Candidates are thus at least two floors apart.
    floor = builder.RandomNext(floor, floors + 1);
    if (builder.RandomNext(0, npcRoomRandom.m_Max) < npcRoomRandom.m_Min) npcFloors.insert(floor);
  }
}

void SpecialRoomPlan::InitDungeonBuilderSpecialRoom(DungeonBuilder& builder, int floor) const {
  const auto entry = specialRoomDictionary.find(floor);
  const RoomTemplateType planned = entry == specialRoomDictionary.end() ? RoomTemplateType::Normal : entry->second;
  const bool boss = planned == RoomTemplateType::Boss;
  builder.bossRoomCount = boss;
  // If ignoreTreasureDungeon is 2, floor 2 has a treasure room only when the plan says Treasure,
  // while floor 3 has one unless it is the boss's.
  builder.treasureRoomCount = !boss && (planned == RoomTemplateType::Treasure || floor != ignoreTreasureDungeon);
  builder.businessManCount = 1;
  // The floor that the plan gives an item teleporter gets a room for it, where the hero can send finds home.
  builder.itemTeleporterCount = planned == RoomTemplateType::ItemTeleporter;
  builder.npcRoomCount = npcFloors.contains(floor);
}

}  // namespace dungeon
