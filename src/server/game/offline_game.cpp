/*
 * Brings the loaded documents up to date at the start, writes them out at the end, and carries
 * changes in between to the save store and the client. Rules alter a document and then call
 * Commit, which goes through Save and Sync. Begin comes first, since it sets the alarms for the
 * day, the videos and the hearts.
 */
#include "server/game/offline_game.h"

#include "client/client_service.h"
#include "foundation/time/time_service.h"
#include "foundation/time/time_utility.h"
#include "server/game/advertisements.h"
#include "server/game/hearts.h"
#include "server/game/repair.h"
#include "server/missions/missions.h"
#include "server/saves/database_service.h"

namespace server {

void Alarm::Start(TimeSpan delay, Callback<> action) {
  Stop();
  task = TimeService::Instance()->Schedule(std::move(action), delay);
}

OfflineGame::OfflineGame()
    : player(DatabaseService::Instance().FindPlayer()),
      inventory(DatabaseService::Instance().FindInventory()),
      state(DatabaseService::Instance().FindState()) {
  objectives.ObjectiveStateChanged.Add(this, [this] { Commit({Doc::State}); });
}

// The day is checked before the video alarm is set: ResetAdState stops that alarm, and
// StartCountdown sets it again. The last Commit covers what the steps before it changed.
void OfflineGame::Begin() {
  BeginDayIfNew();
  Repair::All(*this);
  Missions::BeginMission(*this);
  DailyResetCountdownTask();
  Advertisements::StartCountdown(*this);
  Hearts::BeginHeart(*this);
  Commit({Doc::Player, Doc::State, Doc::Inventory});
}

void OfflineGame::End() {
  heartRefillTask.Stop();
  for (const Doc document : {Doc::Player, Doc::Inventory, Doc::State}) Save(document);
}

void OfflineGame::Save(Doc changed) {
  DatabaseService& database = DatabaseService::Instance();
  if (changed == Doc::Player) database.Update(SaveFile::Player);
  if (changed == Doc::Inventory) database.Update(SaveFile::Inventory);
  if (changed == Doc::State) database.Update(SaveFile::State);
}

void OfflineGame::Sync(Doc record) {
  // The event takes a NetBuffer&, to which a temporary would not bind, hence the named local.
  const auto push = [](MarkableObject& source, const ConcurrentEvent<NetBuffer&>& event) {
    NetBuffer changes = source.GetMessageBuffer();
    event.Raise(changes);
  };
  switch (record) {
    case Doc::Player:
      return push(*player, Facade().PushPlayerDataEvent);
    case Doc::Inventory:
      return push(*inventory, Facade().PushInventoryDataEvent);
    case Doc::State:
      return push(*state, Facade().PushStateDataEvent);
    case Doc::RunBag:
      return push(*runBag, Facade().PushInventoryCacheDataEvent);
  }
}

// All the records are handed to the store before the first push, so whatever a push sets off runs
// after that.
void OfflineGame::Commit(std::initializer_list<Doc> changed) {
  for (const Doc record : changed) Save(record);
  for (const Doc record : changed) Sync(record);
  if (wallet.InGame() && runBag->DirtyFlags() != 0) Sync(Doc::RunBag);
}

void OfflineGame::BeginDayIfNew() {
  const DateTime now = TimeUtility::Now();
  if (!TimeUtility::IsSameDay(player->LastLogin(), now)) {
    Missions::ResetDailyMission(*this);
    Advertisements::ResetAdState(*this);
  }
  // Makes a second call on the same day reset nothing.
  player->SetLastLogin(now);
}

void OfflineGame::DailyResetCountdownTask() {
  const DateTime now = TimeUtility::Now();
  dailyResetTask.Start(NextMidnight(now) - now, {this, &OfflineGame::OnDailyReset});
}

void OfflineGame::OnDailyReset() {
  // The alarm counts elapsed time, so it rings early on the night that the clocks go back.
  BeginDayIfNew();
  Commit({Doc::Inventory, Doc::Player, Doc::State});
  // A ring at 23:00 finds the same day, resets nothing and waits out the remaining hour.
  DailyResetCountdownTask();
}

client::ClientService& Facade() { return client::ClientService::Instance(); }

// At midnight exactly this is the following one, so the delay is a whole day and not zero.
DateTime NextMidnight(DateTime now) { return now.Date() + TimeSpan::FromDays(1); }

}  // namespace server
