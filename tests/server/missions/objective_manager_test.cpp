/*
 * Posts counted events to an ObjectiveManager and checks when missions complete and who is told. A
 * LevelMission has two targets: one for its current level, which can be raised, and a highest one
 * that ends it. Reaching the first raises only the mission's own event; reaching the second also
 * takes the mission out of the manager and announces the change.
 */
#include "server/missions/objective_manager.h"

#include <gmock/gmock.h>

#include "data/config/rows/mission_rows.h"
#include "data/records/progress_records.h"

namespace server {
namespace {

using data::KPIType;
using data::MissionState;

// Adds up the numbers posted for its type and is met once the sum is at or above the target.
data::KPIConfig Counter(KPIType type) {
  data::KPIConfig counter;
  counter.Type = type;
  counter.Operation = data::KPIValueOperation::Add;
  counter.Function = data::KPICompleteFunction::GreaterEqual;
  return counter;
}

std::shared_ptr<data::MissionItem> Record(int missionID) {
  auto record = std::make_shared<data::MissionItem>();
  record->SetMissionID(missionID);
  return record;
}

TEST(LevelMissionTest, ALevelIsCompletedOnTheWayAndTheMissionEndsAtItsHighestTarget) {
  ObjectiveManager objectives;
  const auto record = Record(7);
  // The highest target is 10 and the current level's is 4.
  auto mission = std::make_shared<LevelMission>(record, Counter(KPIType::MeleeKill), 10, 4);
  int levels = 0, ends = 0, changes = 0;
  Object listener;
  mission->CurrentLevelMissionCompleted.Add(&listener, [&] { ++levels; });
  mission->MissionCompleted.Add(&listener, [&] { ++ends; });
  objectives.ObjectiveStateChanged.Add(&listener, [&] { ++changes; });
  objectives.AddObjective(mission);

  // The gun kills are of another type and do not count. 3 + 2 = 5 passes the level's 4 without
  // reaching 10.
  objectives.PostEvent(KPIType::MeleeKill, 3);
  objectives.PostEvent(KPIType::GunKill, 5);
  EXPECT_EQ(levels, 0);
  objectives.PostEvent(KPIType::MeleeKill, 2);
  EXPECT_EQ(levels, 1) << "5 of the level's 4";
  EXPECT_EQ(record->State(), MissionState::Completed);
  EXPECT_EQ(objectives.FindWithTag(*record), mission) << "the mission itself goes on";
  EXPECT_EQ(changes, 0);

  // The next level's target of 20 lies above the highest one, so 5 + 5 = 10 ends the mission
  // without reaching it. The record is reopened by hand, as the level had left it Completed.
  mission->CurrentTargetValue = 20;
  record->SetState(MissionState::Uncompleted);
  objectives.PostEvent(KPIType::MeleeKill, 5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(objectives.FindWithTag(*record), nullptr);
  objectives.PostEvent(KPIType::MeleeKill, 5);
  EXPECT_EQ(record->CurrentValue(), 10) << "a finished mission hears no more";
}

TEST(LevelMissionTest, MissionsOfBothKindsThatCompleteOnOnePostAreAnnouncedOnce) {
  ObjectiveManager objectives;
  const auto plain = Record(1), levelled = Record(2);
  objectives.AddObjective(Mission(plain, Counter(KPIType::KillAnyBoss), 1));
  // Both targets are 1, so its level and the whole mission complete together.
  objectives.AddObjective(std::make_shared<LevelMission>(levelled, Counter(KPIType::KillAnyBoss), 1, 1));
  int changes = 0;
  Object listener;
  objectives.ObjectiveStateChanged.Add(&listener, [&] { ++changes; });
  objectives.PostEvent(KPIType::KillAnyBoss, 1);
  // The announcement is made once for the post, not once for each mission that it completes.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(plain->State(), MissionState::Completed);
  EXPECT_EQ(levelled->State(), MissionState::Completed);
}

}  // namespace
}  // namespace server
