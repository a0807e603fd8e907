/*
 * Settles purchases from the merchant, tasks and rewards of the dwellers, and the choices of
 * dungeon events. Each public function runs one helper for the result and then raises the reply
 * event with it, so whatever the helper commits goes ahead of the answer. The helpers refuse
 * before they commit, and a refusal still raises the event.
 */
#include "client/client_service.h"
#include "server/rules/items/item_generators.h"
#include "server/rules/merchant_price.h"
#include "server/rules/rules.h"

// Those who are met in the dungeon: the merchant, the dwellers and the events. They deal in the run's money.
namespace server::rules {
namespace {

using enum InventoryResult;

// Delivers one purchase by the kind of item and passes on the generator's own refusal. `weapon` is
// meant for gear; the other branches leave it as it came.
InventoryResult HandOver(OfflineGame& game, const ItemReferenceData& item, int number,
                         std::shared_ptr<WeaponItem>& weapon) {
  if (IsGear(item.ItemType())) return DoGenerateWeaponItem(game, item.ItemID(), weapon);
  switch (item.ItemType()) {
    case ItemType::Fragment:
      return DoGenerateFragmentItem(game, item.ItemID(), number, true);
    case ItemType::Skill:
      return DoGenerateSkillCard(game, item.ItemID(), number, true);
    case ItemType::PowerUp:
      return DoGeneraterPowerUpItem(game, item.ItemID(), number, true);
    case ItemType::Rune:
      // The client applies it.
      StatisticsHandbookItems(game, item.ItemID(), ItemType::Rune, 1);
      return Success;
    case ItemType::Currency:
      return Success;
    default:
      return InvalidItemID;
  }
}

InventoryResult BuyGoods(OfflineGame& game, TextArg itemID, int number, bool free,
                         std::shared_ptr<WeaponItem>& weapon) {
  const auto row = Tables().GetBusinessmanItemData(itemID);
  if (!row) return InvalidItemID;
  if (number <= 0) return InvalidAmount;
  // Widened before the multiplication, because 50,000 pieces at 50,000 each come to 2,500,000,000,
  // which is more than an int holds. The price also depends on the power-ups in the run bag.
  const int64_t total = int64_t{number} * MerchantPrice(*row, game.runBag->PowerUpItems());
  // NotEnoughGold is the answer whichever currency the row asks for.
  if (!free && !game.wallet.CanAffordInGame(row->Currency, total)) return NotEnoughGold;
  // Delivery comes between the check of the purse and the payment, so a refusal by the generator
  // costs nothing.
  if (const InventoryResult result = HandOver(game, row->ItemRef, number, weapon); result != Success) return result;
  if (!free) game.wallet.SpendInGame(row->Currency, total);
  game.Commit({Doc::RunBag, Doc::Inventory, Doc::Player, Doc::State});
  return Success;
}

InventoryResult BuyTask(OfflineGame& game, TextArg itemID) {
  const auto row = Tables().GetDungeonNpcItemData(itemID);
  if (!row) return InvalidItemID;
  // Checks and pays in one call, so nothing that can fail may follow it without a refund.
  if (!game.wallet.TrySpendInGame(row->CurrencyType, row->Cost)) return NotEnoughGold;
  game.Commit({Doc::Player});
  return Success;
}

/// Gold and soul that a dweller gives during a run are the run's: they come home in its purse when it ends, and are
/// lost with it when it is given up.
bool PutIntoRunPurse(OfflineGame& game, const Reward& reward) {
  // False means that the reward does not belong in the purse, not that it is invalid: the caller
  // then tries the ordinary grant.
  if (reward.ItemType != ItemType::Currency || !game.wallet.InGame()) return false;
  const auto row = Tables().GetCurrencyItemData(reward.ItemID);
  if (!row || (row->CurrencyType != CurrencyType::Gold && row->CurrencyType != CurrencyType::Soul)) return false;
  game.wallet.AddInGame(row->CurrencyType, reward.Amount);
  return true;
}

InventoryResult TakeNpcReward(OfflineGame& game, const Reward& reward) {
  const bool isCurrency = reward.ItemType == ItemType::Currency;
  if (reward.ItemID.empty()) return InvalidItemID;
  // A currency amount may be zero and only a negative one is refused; other items have to pass
  // IsValidAmount.
  if (isCurrency ? reward.Amount < 0 : !IsValidAmount(reward.Amount)) return InvalidAmount;
  // The purse is asked first and GrantReward runs only if it declines, so a reward is not paid out
  // twice.
  if (!PutIntoRunPurse(game, reward) && !GrantReward(game, reward)) return InvalidItemID;
  game.Commit({Doc::Player, Doc::Inventory});
  return Success;
}

/// What a choice takes or gives, by currency. Its other effects are the client's to apply.
std::map<CurrencyType, int64_t> SumOf(const EventSelectionItemData& selection, RewardValueOperation operation) {
  std::map<CurrencyType, int64_t> sums;
  for (const std::string& rewardID : selection.Rewards) {
    const auto reward = Tables().GetEventRewardData(rewardID);
    if (!reward || reward->ItemType != ItemType::Currency || reward->Operation != operation) continue;
    // Rewards in the same currency add up: two gold rewards of 30 and 50 give one entry of 80.
    // Unknown ids are skipped without failing the choice.
    if (const auto row = Tables().GetCurrencyItemData(reward->RewardItemID)) sums[row->CurrencyType] += reward->number;
  }
  return sums;
}

InventoryResult Choose(OfflineGame& game, TextArg selectionID) {
  const auto selection = Tables().GetEventSelectionData(selectionID);
  if (!selection) return InvalidItemID;
  const auto prices = SumOf(*selection, RewardValueOperation::Sub);
  // Every price is checked before the first is paid. If a choice takes 100 gold and 5 soul and the
  // soul is short, the gold stays untouched.
  for (const auto& [currency, price] : prices) {
    if (!game.wallet.CanAffordInGame(currency, price)) return NotEnoughGold;
  }
  for (const auto& [currency, price] : prices) game.wallet.SpendInGame(currency, price);
  // Gains come after the payment, so a choice cannot be paid for with what it gives.
  for (const auto& [currency, gain] : SumOf(*selection, RewardValueOperation::Add))
    game.wallet.AddInGame(currency, gain);
  game.Commit({Doc::Player, Doc::Inventory, Doc::RunBag});
  return Success;
}

}  // namespace

void BuyBusinessmanItem(OfflineGame& game, TextArg itemID, int number, bool free) {
  std::shared_ptr<WeaponItem> weapon;
  const InventoryResult result = BuyGoods(game, itemID, number, free, weapon);
  // The instance id is 0 when no weapon was made, as after a refusal or a purchase that is not
  // gear.
  Facade().ReplyBuyBusinessmanItemEvent.Raise(result, itemID, number, weapon ? weapon->InstanceID() : 0);
}

void BuyDungeonNpcTask(OfflineGame& game, TextArg itemID) {
  Facade().ReplyBuyDungeonNpcTaskEvent.Raise(BuyTask(game, itemID), itemID);
}

void GetDungeonNpcRewards(OfflineGame& game, TextArg itemID, ItemType type, int count) {
  Facade().ReplyGetDungeonNpcRewardsEvent.Raise(TakeNpcReward(game, {type, itemID, count}));
}

void AchieveDungeonEventReward(OfflineGame& game, TextArg selectionID) {
  Facade().ReplyAchieveDungeonEventRewardEvent.Raise(Choose(game, selectionID), selectionID);
}

}  // namespace server::rules
