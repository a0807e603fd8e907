#pragma once

#include <cstdint>
#include <memory>

#include "data/config/item_values.h"
#include "server/protocol/results.h"

namespace data {
class InventoryCacheMessageEx;
class Player;
}  // namespace data

namespace server {

/// The player's gold, diamonds and soul, and the run's copy of the gold and the soul. A rule asks before it spends.
class Wallet {
 public:
  Wallet(std::shared_ptr<data::Player> player, std::shared_ptr<data::InventoryCacheMessageEx> runBag);

  /// While a run is in progress, gold is the run's.
  bool InGame() const { return inGame; }
  void SetInGame(bool value) { inGame = value; }

  /// Credits the player's own record.
  void Add(data::CurrencyType currency, int64_t amount);
  bool CanAfford(data::CurrencyType currency, int64_t price) const;
  void Spend(data::CurrencyType currency, int64_t price);
  /// Changes nothing when the price is out of reach.
  bool TrySpend(data::CurrencyType currency, int64_t price);
  bool TrySpend(const data::Payment& payment) { return TrySpend(payment.Currency, payment.Price); }

  // What is found and bought in the dungeon, in the run's gold and soul. A run carries no diamonds: a price in them
  // is logged, and cannot be paid there.
  void AddInGame(data::CurrencyType currency, int64_t amount);
  bool CanAffordInGame(data::CurrencyType currency, int64_t price) const;
  void SpendInGame(data::CurrencyType currency, int64_t price);
  bool TrySpendInGame(data::CurrencyType currency, int64_t price);

  /// An amount at the top of its range stays there rather than wrapping round.
  static int64_t Sum(int64_t amount, int64_t difference);

  /// The refusal that names the currency.
  static InventoryResult GetInventoryOutOfMoneyError(data::CurrencyType currency);

 private:
  int64_t Balance(data::CurrencyType currency) const;
  void Change(data::CurrencyType currency, int64_t difference);

  std::shared_ptr<data::Player> player;
  std::shared_ptr<data::InventoryCacheMessageEx> runBag;
  bool inGame = false;
};

/// The refusal of the screens that know of no other currencies.
inline InventoryResult NotEnoughSoulOrGold(data::CurrencyType currency) {
  return currency == data::CurrencyType::Soul ? InventoryResult::NotEnoughSoul : InventoryResult::NotEnoughGold;
}

}  // namespace server
