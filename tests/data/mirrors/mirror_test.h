/*
 * Lets a test play the server for the mirrors. The test edits the records held by the fixture,
 * then Push turns them into messages and raises these on the events of ClientService. Changes to a
 * record reach the mirrors only with the next Push.
 */
#pragma once

#include "client/client_service.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "shell/game_data_manager.h"
#include "support/engine_test.h"

namespace data {

/// The mirrors on the shipped tables. A test changes the server's records below and pushes them.
class MirrorTest : public EngineTest {
 protected:
  // Called for its effect alone, before a test can push anything; the returned instance is not
  // used.
  MirrorTest() { shell::GameDataManager::GetInstance(); }

  static const GameDataSet& Tables() { return GameDataSet::Instance(); }
  static BagManager& Bag() { return BagManager::Instance(); }

  void Push() {
    const auto push = [](MarkableObject& record, const ConcurrentEvent<NetBuffer&>& event) {
      // Raise takes the buffer by reference, so it needs a named one and not the temporary.
      NetBuffer buffer = record.GetMessageBuffer();
      event.Raise(buffer);
    };
    const client::ClientService& service = client::ClientService::Instance();
    push(player, service.PushPlayerDataEvent);
    push(inventory, service.PushInventoryDataEvent);
    push(state, service.PushStateDataEvent);
    push(runBag, service.PushInventoryCacheDataEvent);
  }

  /// Adds a record that is kept under its item id.
  template <class Record>
  static Record& Give(RecordMap<std::string, Record>& records, const std::string& itemID) {
    // A record already kept under this id is replaced, and references to it from earlier calls
    // must no longer be used.
    Record& record = *(records[itemID] = std::make_shared<Record>());
    record.SetItemID(itemID);
    return record;
  }

  WeaponItem& GiveWeapon(int instanceID, const std::string& itemID) {
    WeaponItem& weapon = *(inventory.WeaponItems()[instanceID] = std::make_shared<WeaponItem>());
    weapon.SetInstanceID(instanceID);
    weapon.SetItemID(itemID);
    weapon.SetLevel(1);
    return weapon;
  }

  /// Collects the names that `source` announces in `notices`.
  void Watch(const INotifyPropertyChanged& source) {
    // The name is copied into a string of its own, and notices from several watched sources line
    // up in the order they arrive.
    source.PropertyChanged.Add(this, [this](Object&, PropertyName name) { notices.emplace_back(name.View()); });
  }

  PlayerMessage player;
  InventoryMessageEx inventory;
  StateMessageEx state;
  InventoryCacheMessageEx runBag;
  std::vector<std::string> notices;
};

}  // namespace data
