/*
 * Filters the player's deeds against the mission tables and the mirrored progress before anything
 * is sent. Each public function supplies a test for mission rows; Report has OpenCounters collect
 * the counter types of the open missions that pass it, and sends the count once for each type. If
 * no open mission matches, the server hears nothing.
 */
#include "client/objective_convertor.h"

#include "client/client_service.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"

namespace client::ObjectiveConvertor {
namespace {

using data::BaseMissionData;
using data::MissionState;

/// The counters of the open missions that match: the first achievement's, or else those of the daily missions. Each
/// is named once, since one report counts for every mission of its type.
std::vector<data::KPIType> OpenCounters(const data::StateMessage& progress,
                                        FunctionRef<bool(const BaseMissionData&)> matches) {
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  for (const auto& [missionID, row] : tables.achievementMissionDataDictionary) {
    const auto* mission = progress.AchivementMissionItems().Find(missionID);
    // A match ends the search here, so the daily missions are looked at only when no achievement
    // matches.
    if (matches(*row) && mission && (*mission)->State() == MissionState::Uncompleted) return {row->Type};
  }
  std::vector<data::KPIType> types;
  for (const auto& [missionID, mission] : progress.DailyMissionItems()) {
    const auto row = tables.GetDailyMissionData(missionID);
    // A daily mission whose id has no row in the tables is skipped. Unlike an achievement, it
    // counts in every state but Completed.
    if (!row || !matches(*row) || mission->State() == MissionState::Completed) continue;
    // Open daily missions of types A, B and A give A and B, hence two reports and not three.
    if (std::ranges::count(types, row->Type) == 0) types.push_back(row->Type);
  }
  return types;
}

void Report(int count, FunctionRef<bool(const BaseMissionData&)> matches) {
  const data::StateMessage& progress = *data::BagManager::Instance().StateMsg();
  // The list is finished before the first report goes out, so a change of progress caused by a
  // report cannot disturb the search.
  for (const data::KPIType type : OpenCounters(progress, matches)) Server().UpdateObjectiveState(type, count);
}

}  // namespace

void UpdateObjective(data::KPIType type, int count) {
  // Every row that passes has this same type, so at most one report is sent.
  Report(count, [type](const BaseMissionData& row) { return row.Type == type; });
}

void VerifyLevelEnemy(std::string_view enemyID, int count, std::string_view level) {
  // The rows that pass may differ in type, so one kill can lead to several reports.
  Report(count, [&](const BaseMissionData& row) { return row.EnemyID == enemyID && row.LevelID == level; });
}

void KillEnemyObjective(std::string_view enemyID, int count) {
  VerifyLevelEnemy(enemyID, count, data::InGameCacheManager::Instance().CacheMessage()->CurrentLevelID());
}

}  // namespace client::ObjectiveConvertor
