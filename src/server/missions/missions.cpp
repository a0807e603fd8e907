/*
 * Keeps the three mission sets of the saved state in step with the tables and with the
 * ObjectiveManager. BeginMission rebuilds the objectives from the records, and from then on a
 * reported value reaches a record through its objective. An objective is found by the address of
 * its record, so a record must give up its objective before it leaves its set.
 */
#include "server/missions/missions.h"

#include "client/client_service.h"

namespace server::Missions {
namespace {

using MissionSet = RecordMap<int, MissionItem>;

// A mission already in the set keeps its progress and its state.
void AddIfMissing(MissionSet& missions, int missionID, int value = 0) {
  if (missions.Contains(missionID)) return;
  MissionItem& mission = *missions.Add(missionID, std::make_shared<MissionItem>());
  mission.SetMissionID(missionID);
  mission.SetCurrentValue(value);
}

/// A new player already has three pieces of gear and a hero of the first level.
int StartingValue(KPIType type) {
  if (type == KPIType::CollectGear) return 3;
  return type == KPIType::LevelTo ? 1 : 0;
}

void AddMissingMissions(State& state) {
  for (const auto& [itemID, row] : Tables().powerUpDataDictionary) {
    if (row->NeedUnlock) AddIfMissing(state.UnlockMissionItems(), row->UnlockMission);
  }
  for (const auto& [itemID, row] : Tables().levelDifficultyDictionary) {
    if (row->NeedUnlock) AddIfMissing(state.UnlockMissionItems(), row->MissionID);
  }
  for (const auto& [missionID, row] : Tables().achievementMissionDataDictionary) {
    AddIfMissing(state.AchivementMissionItems(), missionID, StartingValue(row->Type));
  }
}

/// A mission whose row has left the tables gets no objective.
template <class Row>
void AddObjectives(ObjectiveManager& objectives, const MissionSet& missions, const Table<int, Row>& rows) {
  for (const auto& [missionID, mission] : missions) {
    if (mission->State() != MissionState::Uncompleted) continue;
    const auto row = rows.Get(missionID);
    const auto counter = row ? Tables().GetKPIConfig(row->Type) : nullptr;
    // The objective shares the record, so counting changes the saved state's own item.
    if (counter) objectives.AddObjective({mission, *counter, row->TargetValue});
  }
}

void DrawFromCategory(const MissionRandomCategory& category, MissionSet& drawn) {
  std::vector<int> candidates;
  for (const auto& [missionID, row] : Tables().dailyMissionDataDictionary) {
    if (row->CategoryID == category.CategoryID) candidates.push_back(missionID);
  }
  // Ends early when the candidates run out; a category without rows, or with a count of 0, draws
  // nothing.
  for (int left = category.RnadomCount; left > 0 && !candidates.empty(); --left) {
    AddIfMissing(drawn, TakeRandom(candidates));
  }
}

MissionSet GenerateDailyMissions() {
  MissionSet drawn;
  for (const auto& [categoryID, category] : Tables().missionRandomCategoryDictionary)
    DrawFromCategory(*category, drawn);
  return drawn;
}

}  // namespace

void BeginMission(OfflineGame& game) {
  State& state = *game.state;
  game.objectives.Reset();
  AddMissingMissions(state);
  AddObjectives(game.objectives, state.UnlockMissionItems(), Tables().unlockMissionDataDictionary);
  AddObjectives(game.objectives, state.AchivementMissionItems(), Tables().achievementMissionDataDictionary);
  // Carries on the draw found in the save; a new one is made only in ResetDailyMission.
  AddObjectives(game.objectives, state.DailyMissionItems(), Tables().dailyMissionDataDictionary);
}

void ResetDailyMission(OfflineGame& game) {
  MissionSet& missions = game.state->DailyMissionItems();
  // Done before the set is overwritten, while the old records can still be named. Otherwise their
  // objectives would go on counting for missions that are no longer listed.
  for (const auto& [missionID, mission] : missions) game.objectives.RemoveObjective(*mission);
  missions = GenerateDailyMissions();
  AddObjectives(game.objectives, missions, Tables().dailyMissionDataDictionary);
  game.Commit({Doc::State});
  Facade().ResetDailyMissionEvent.Raise();
}

void Claim(OfflineGame& game, MissionItem& mission) {
  // Finds nothing for a mission that PostEvent has completed, since its objective was removed
  // there.
  game.objectives.RemoveObjective(mission);
  mission.SetState(MissionState::Claimed);
}

}  // namespace server::Missions
