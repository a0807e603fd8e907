#pragma once

#include <optional>
#include <vector>

#include "dungeon/layout/room_template_type.h"
#include "foundation/namespaces.h"

namespace dungeon {

class DungeonBuilder;
class RoomContainer;

/// Builds the floors of whole runs, seed after seed, with the special rooms that a run plans, and stops at the first
/// floor that lacks a room it should have. It keeps its own plan, apart from the running game's.
class DungeonUnitTest : public Component {
 public:
  enum class BuildResult { Success, NoEnoughRoom, NoTransferRoom, BossNoTransferRoom };

  static void Describe(Type<DungeonUnitTest>& type);

  /// On failure, `startSeed`, `errorMainDungeon` and `errorSubDungeon` tell where.
  BuildResult DoUnitTest();

  int StartSeed() const { return startSeed; }
  int ErrorMainDungeon() const { return errorMainDungeon; }
  int ErrorSubDungeon() const { return errorSubDungeon; }

  Ref<DungeonBuilder> builder;
  Ref<RoomContainer> container;
  int mainDungeonLevel = 4;
  int subDungeonLevel = 5;
  int startSeed = 0;
  int maxCount = 10000;

 private:
  /// The special room of each floor but the first, in a run's order.
  struct Plan {
    std::vector<std::optional<RoomTemplateType>> kinds;
    int withoutTreasure = 0;
  };

  BuildResult TestGeneration();
  Plan DrawPlan();
  /// Sets the builder's counts, and answers how many special rooms the floor should have.
  int SetRoomCounts(const Plan& plan, int subLevel);
  BuildResult CheckFloor(int specialRooms) const;

  int errorMainDungeon = 0;
  int errorSubDungeon = 0;
};

}  // namespace dungeon
