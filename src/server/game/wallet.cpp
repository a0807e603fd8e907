/*
 * Moves money between two purses, the player's record and the run bag. CanAfford and Spend turn to
 * the bag for gold while a run is on; Add does not, so a reward reaches the player's record even
 * then. Spending is a negative change, and both purses are written through Sum.
 */
#include "server/game/wallet.h"

#include "data/records/inventory_cache_message.h"
#include "data/saves/documents.h"
#include "foundation/logging/logger.h"

namespace server {
namespace {

using data::CurrencyType;
using enum CurrencyType;

const EngineLogger logger(typeid(Wallet));

// Turns a negative amount into zero, so that a negative price cannot credit the purse.
int64_t NotNegative(int64_t amount) {
  if (amount < 0) logger.Warn("Value is negative");
  return std::max<int64_t>(amount, 0);
}

bool IsValid(CurrencyType currency, std::initializer_list<CurrencyType> accepted) {
  const bool valid = std::ranges::count(accepted, currency) > 0;
  if (!valid) logger.Error("Invalid currency type {0}", currency);
  return valid;
}

}  // namespace

Wallet::Wallet(std::shared_ptr<data::Player> player, std::shared_ptr<data::InventoryCacheMessageEx> runBag)
    : player(std::move(player)), runBag(std::move(runBag)) {}

void Wallet::Add(CurrencyType currency, int64_t amount) { Change(currency, NotNegative(amount)); }

bool Wallet::CanAfford(CurrencyType currency, int64_t price) const {
  if (currency == Gold && inGame) return CanAffordInGame(Gold, price);
  // CNY passes before Balance is asked, because the wallet keeps no balance for it.
  return currency == CNY || (IsValid(currency, {Gold, Diamond, Soul}) && Balance(currency) >= price);
}

// Does not look at the balance, so CanAfford has to be asked first, as TrySpend does. CNY is
// accepted, but Change has nothing to deduct for it.
void Wallet::Spend(CurrencyType currency, int64_t price) {
  if (currency == Gold && inGame) return SpendInGame(Gold, price);
  if (IsValid(currency, {Gold, Diamond, CNY, Soul})) Change(currency, -NotNegative(price));
}

bool Wallet::TrySpend(CurrencyType currency, int64_t price) {
  if (!CanAfford(currency, price)) return false;
  Spend(currency, price);
  return true;
}

// Takes a negative amount as it is, since SpendInGame pays through here.
void Wallet::AddInGame(CurrencyType currency, int64_t amount) {
  if (currency == Gold) runBag->SetGold(Sum(runBag->Gold(), amount));
  if (currency == Soul) runBag->SetSoul(Sum(runBag->Soul(), amount));
}

bool Wallet::CanAffordInGame(CurrencyType currency, int64_t price) const {
  // The type is checked first, or a price in diamonds would be compared with the soul.
  return IsValid(currency, {Gold, Soul}) && (currency == Gold ? runBag->Gold() : runBag->Soul()) >= price;
}

void Wallet::SpendInGame(CurrencyType currency, int64_t price) { AddInGame(currency, -NotNegative(price)); }

bool Wallet::TrySpendInGame(CurrencyType currency, int64_t price) {
  if (!CanAffordInGame(currency, price)) return false;
  SpendInGame(currency, price);
  return true;
}

InventoryResult Wallet::GetInventoryOutOfMoneyError(CurrencyType currency) {
  if (currency == Diamond) return InventoryResult::NotEnoughDiamond;
  if (currency == Soul) return InventoryResult::NotEnoughSoul;
  if (currency != Gold) logger.Error("Unsupported currency type {0}", currency);
  return InventoryResult::NotEnoughGold;
}

int64_t Wallet::Sum(int64_t amount, int64_t difference) {
  int64_t sum = 0;
  // The builtin returns true on overflow. That takes two amounts of the same sign, so the sign of
  // the difference tells which end was passed: 10 below the maximum plus 25 gives the maximum.
  if (!__builtin_add_overflow(amount, difference, &sum)) return sum;
  return difference > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Whatever is neither gold nor diamond reads as soul, so callers rule out other currencies
// beforehand.
int64_t Wallet::Balance(CurrencyType currency) const {
  if (currency == Gold) return player->Gold();
  return currency == Diamond ? player->Diamond() : player->Soul();
}

void Wallet::Change(CurrencyType currency, int64_t difference) {
  if (currency == Gold) player->SetGold(Sum(player->Gold(), difference));
  if (currency == Diamond) player->SetDiamond(Sum(player->Diamond(), difference));
  if (currency == Soul) player->SetSoul(Sum(player->Soul(), difference));
}

}  // namespace server
