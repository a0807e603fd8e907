#pragma once

#include <initializer_list>

#include "data/config/game_data_set.h"
#include "data/records/inventory_cache_message.h"
#include "data/saves/documents.h"
#include "engine/scene/routine.h"
#include "server/game/wallet.h"
#include "server/missions/objective_manager.h"
#include "server/protocol/operations.h"

namespace client {
class ClientService;
}

namespace server {

// The rules speak of little else.
using namespace data;

/// The records that the client mirrors. The run bag is pushed, but has no file.
enum class Doc { Player, Inventory, State, RunBag };

/// A real-time alarm, of which at most one is pending.
class Alarm {
 public:
  bool IsPending() const { return task.IsRunning(); }
  /// Replaces the pending one. `action` may start it again.
  void Start(TimeSpan delay, Callback<> action);
  void Stop() { std::exchange(task, {}).Stop(); }

 private:
  RoutineHandle task;
};

/// All that the local rules work on: the loaded documents, the run in progress, the open missions and the timers.
class OfflineGame : public Object {
 public:
  /// Takes the documents of the save store, which has loaded them.
  OfflineGame();

  /// Repairs the documents, catches up with the time that has passed, and pushes everything.
  void Begin();
  void End();

  void Save(Doc changed);
  /// Pushes what has changed in the record since its previous push.
  void Sync(Doc record);
  /// Saves the records and pushes them in this order. The run's purse follows when a payment has touched it.
  void Commit(std::initializer_list<Doc> changed);

  const std::shared_ptr<Player> player;
  const std::shared_ptr<Inventory> inventory;
  const std::shared_ptr<State> state;
  const std::shared_ptr<InventoryCacheMessageEx> runBag = std::make_shared<InventoryCacheMessageEx>();
  Wallet wallet{player, runBag};
  ObjectiveManager objectives;
  Alarm heartRefillTask;
  Alarm refreshAdStateTask;
  /// What the forge rolled last, until the player accepts it.
  std::shared_ptr<WeaponAdditionMessage> composeWeaponAddtionMessage;

 private:
  void BeginDayIfNew();
  void DailyResetCountdownTask();
  void OnDailyReset();

  Alarm dailyResetTask;
};

inline const GameDataSet& Tables() { return GameDataSet::Instance(); }
/// Where the rules raise their answers.
client::ClientService& Facade();
DateTime NextMidnight(DateTime now);

/// Draws one of the items and takes it out of the list, which is not empty.
template <class T>
T TakeRandom(std::vector<T>& items) {
  const auto chosen = items.begin() + RandomUtility::Range(0, static_cast<int>(items.size()));
  T item = std::move(*chosen);
  items.erase(chosen);
  return item;
}

}  // namespace server
