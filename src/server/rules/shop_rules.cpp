/*
 * Settles trades against the player's wallet and inventory, with prices and contents read from
 * Tables(). The public functions at the end take a request, let a helper in the unnamed namespace
 * check it and carry it out, and raise a reply event with the result. A purchase looks up its row
 * first, then takes the payment, and hands out goods last, so a refusal leaves nothing half done.
 * Changes go straight into game.wallet, game.inventory and game.player, and Commit follows once
 * they are complete.
 */
#include "client/client_service.h"
#include "data/bodies/game_bodies.h"
#include "data/config/config.h"
#include "foundation/logging/logger.h"
#include "foundation/time/time_utility.h"
#include "server/rules/items/inventory_utility.h"
#include "server/rules/items/item_generators.h"
#include "server/rules/items/weapon_rolls.h"
#include "server/rules/rules.h"

// The town's trades: the shop, the boxes, selling, and the provisions for the next run.
// What is priced in real money is the store's to sell and to answer, and gets no answer here.
namespace server::rules {
namespace {

using enum InventoryResult;

const EngineLogger logger(typeid(OfflineGame));

// The pack size comes from the table: a row with Amount 50 and packs 3 adds 150 of its
// CurrencyType. An unknown id is logged and adds nothing, and the caller is not told.
void AddCurrencyPacks(OfflineGame& game, TextArg itemID, int packs) {
  const auto row = Tables().GetCurrencyItemData(itemID);
  if (!row) return logger.Error("Invalid currency item {0}", itemID);
  game.wallet.Add(row->CurrencyType, int64_t{row->Amount} * packs);
}

// No value means that the caller raises no reply; any InventoryResult is passed on as the answer.
std::optional<InventoryResult> BuyFromShop(OfflineGame& game, TextArg itemID) {
  const auto row = Tables().GetShopItemData(itemID);
  if (!row) return InvalidItemID;
  // The video's own rule pays for these.
  if (row->Category == ItemType::Advertisement) return Success;
  // This has to stand before TrySpend, which would otherwise look for the price in the wallet.
  if (row->Currency == CurrencyType::CNY) return std::nullopt;
  if (!game.wallet.TrySpend(row->Currency, row->IntPrice())) return Wallet::GetInventoryOutOfMoneyError(row->Currency);
  if (row->ItemRef.ItemType() == ItemType::Currency) AddCurrencyPacks(game, row->ItemRef.ItemID(), 1);
  game.Commit({Doc::Inventory, Doc::Player, Doc::State});
  return Success;
}

// For currency, Amount counts packs and is multiplied by the table's pack size. For fragments it
// is the number of pieces itself.
void AddItem(OfflineGame& game, const GachaboxEntry& entry) {
  if (entry.ItemType == ItemType::Currency) AddCurrencyPacks(game, entry.ItemID, entry.Amount);
  if (entry.ItemType != ItemType::Fragment) return;
  if (!Tables().GetFragmentItemData(entry.ItemID)) return logger.Error("Invalid fragment item {0}", entry.ItemID);
  game.inventory->AddFragment(entry.ItemID, entry.Amount);
}

std::vector<GachaboxEntry> DrawEntries(const Gachabox& box) {
  std::vector<GachaboxEntry> drawn;
  for (int draw = 0; draw < box.Config().EntryCount; ++draw) {
    // A draw that yields no entry is skipped, so the result can be shorter than EntryCount.
    if (const auto entry = box.DrawItem(RandomUtility::Range(0, box.TotalWeight()), false)) drawn.push_back(*entry);
  }
  return drawn;
}

InventoryResult SellWeapon(OfflineGame& game, TextArg itemID, int amount) {
  const auto row = Tables().GetWeaponItemData(itemID);
  if (!row) return InvalidWeaponID;
  const auto weapon = game.inventory->GetWeaponItemByItemID(itemID);
  // The weapon is found by its item id but removed by its instance id, one per sale, so an amount
  // other than 1 gets the same answer as a weapon that is not held.
  if (!weapon || amount != 1) return InvalidAmount;
  game.inventory->WeaponItems().Remove(weapon->InstanceID());
  game.wallet.Add(CurrencyType::Gold, row->SellPrice);
  return Success;
}

InventoryResult SellFragments(OfflineGame& game, TextArg itemID, int amount) {
  Inventory& inventory = *game.inventory;
  const auto row = Tables().GetFragmentItemData(itemID);
  if (!row) return InvalidFragmentID;
  if (!inventory.CanAffordFragment(itemID, amount)) return InvalidAmount;
  inventory.SpendFragment(itemID, amount);
  // Asking for one more fragment tells whether the stack has run out. With 5 held and 5 sold the
  // check for 1 fails, and the empty entry leaves the list.
  if (!inventory.CanAffordFragment(itemID, 1)) inventory.FragmentItems().Remove(itemID);
  // Widened before the multiplication, so that a large sale is not computed in int.
  game.wallet.Add(CurrencyType::Gold, int64_t{row->SellPrice} * amount);
  return Success;
}

InventoryResult Sell(OfflineGame& game, ItemType itemType, TextArg itemID, int amount) {
  // Stands before both kinds of sale, since a price times a negative amount would be a negative
  // sum of gold.
  if (amount < 0) return InvalidAmount;
  if (itemType == ItemType::Weapon) return SellWeapon(game, itemID, amount);
  return itemType == ItemType::Fragment ? SellFragments(game, itemID, amount) : InvalidItemType;
}

std::optional<InventoryResult> BuyProvisions(OfflineGame& game, TextArg itemID, int number) {
  if (game.inventory->GetPowerUpItemCount() >= Config::MaxBoughtCount || !IsValidAmount(number)) return InvalidAmount;
  const auto row = Tables().GetPowerUpShopItemData(itemID);
  if (!row) return InvalidItemID;
  // The loop below adds to PowerUpItems, so a row that refers to another type is refused before
  // any money is taken.
  if (row->ItemRef.ItemType() != ItemType::PowerUp) {
    logger.Error("Un-handled item type {0}", row->ItemRef.ItemType());
    return InvalidItemID;
  }
  if (row->Currency == CurrencyType::CNY) {
    logger.Error("Un-handled currency type {0}", row->Currency);
    return std::nullopt;
  }
  // The whole number is paid at once: 3 pieces at 40 take 120 or nothing.
  if (!game.wallet.TrySpend(row->Currency, int64_t{number} * row->IntPrice())) {
    return row->Currency == CurrencyType::Gold ? NotEnoughGold : NotEnoughSoul;
  }
  return DrawingKeys([&] {
    for (int bought = 0; bought < number; ++bought) {
      InventoryUtility::AddStack(row->ItemRef.ItemID(), 1, game.inventory->PowerUpItems());
    }
    game.Commit({Doc::Player, Doc::Inventory});
  });
}

// Two draws decide. The first is set against selector.p, so with an even draw a p of 0.25 gives
// nothing about three times in four. The second takes the first candidate whose probability lies
// above it, so the values act as rising thresholds in list order: with 0.3, 0.8 and 1.0, a draw of
// 0.5 takes the second. If none lies above the draw, nothing is given.
std::optional<WeaponRandomItemData> DrawWeapon(const SelectorConfig& selector) {
  const auto row = Tables().GetInitialWeaponSelectorData(selector.SelectorID);
  if (!row || RandomUtility::RangeFloat(0, 1) > selector.p) return std::nullopt;
  const float draw = RandomUtility::RangeFloat(0, 1);
  for (const WeaponRandomItemData& candidate : row->RandomItems) {
    if (candidate.probability > draw) return candidate;
  }
  return std::nullopt;
}

/// An entry without an instance id stands for a selector that gave nothing.
ItemData DoGenerateInitialWeapon(OfflineGame& game, const SelectorConfig& selector) {
  ItemData entry{.instanceID = Config::InvalidInstanceID};
  const auto drawn = DrawWeapon(selector);
  // Null both when nothing was drawn and when the weapon table lacks the id, so one check covers
  // the two.
  const auto row = drawn ? Tables().GetWeaponItemData(drawn->ItemID) : nullptr;
  if (!row) return entry;
  DrawingKeys([&] {
    const auto weapon = MakeRunWeapon(game, *row, drawn->Quality);
    game.inventory->BoughtWeaponItems().Add(weapon->InstanceID(), weapon);
    StatisticsHandbookItems(game, row->ItemID, row->ItemType, 1);
    entry = {row->ItemID, drawn->ItemType, weapon->InstanceID()};
  });
  return entry;
}

// Adds one entry to weapons per selector, in their order, even where a selector gave nothing. A
// refusal leaves the list as it was.
InventoryResult BuyStartingWeapons(OfflineGame& game, TextArg itemID, bool isFree, std::vector<ItemData>& weapons) {
  Player& player = *game.player;
  const DateTime now = TimeUtility::Now();
  const auto row = Tables().GetInitialWeaponConfigData(itemID);
  if (!row) return InvalidItemID;
  // With a wait of 4 hours, a free request after 3 hours is refused and one after exactly 4 goes
  // through.
  if (isFree && now - player.LastFreeWeapon() < *TimeSpan::Parse(Config::FreeWeaponTime)) return InvalidTimestamp;
  if (row->Currency == CurrencyType::CNY) return NotEnoughGold;
  if (!isFree && !game.wallet.TrySpend(row->Currency, row->Price)) return NotEnoughGold;
  // The wait starts anew only after the checks, so a refused request does not prolong it.
  if (isFree) player.SetLastFreeWeapon(now);
  for (const SelectorConfig& selector : row->Selectors) weapons.push_back(DoGenerateInitialWeapon(game, selector));
  // Counts purchases, not weapons: a row with three selectors still adds 1.
  player.SetBoughtWeaponCount(player.BoughtWeaponCount() + 1);
  game.Commit({Doc::Player, Doc::Inventory});
  return Success;
}

}  // namespace

void BuyShopItem(OfflineGame& game, TextArg itemID) {
  if (const auto result = BuyFromShop(game, itemID)) Facade().ReplyBuyShopItemEvent.Raise(*result, itemID, 0, "");
}

void OpenGachaBox(OfflineGame& game, GachaboxType gachaboxType) {
  const auto& answer = Facade().ReplyOpenGachaBoxEvent;
  const auto box = Tables().GetGachabox(gachaboxType);
  if (!box) return answer.Raise(GachaboxResult::InvalidGachaboxType, nullptr);
  // For a Normal box the short circuit skips TrySpend, so nothing is paid.
  const bool isPaid = gachaboxType == GachaboxType::Normal || game.wallet.TrySpend(box->Config().OncePrice);
  if (!isPaid) return answer.Raise(GachaboxResult::NotEnoughSoul, nullptr);

  const auto rewards = std::make_shared<GachaReplyMessage>();
  rewards->gachaboxType = gachaboxType;
  rewards->gachaboxEntries = DrawEntries(*box);
  for (const GachaboxEntry& entry : rewards->gachaboxEntries) AddItem(game, entry);
  game.Commit({Doc::Player, Doc::Inventory, Doc::State});
  answer.Raise(GachaboxResult::Success, rewards);
}

void SellItem(OfflineGame& game, ItemType itemType, TextArg itemID, int amount) {
  const InventoryResult result = Sell(game, itemType, itemID, amount);
  // A refused sale has changed nothing, so only a success is committed; the answer is raised
  // either way.
  if (result == Success) game.Commit({Doc::Player, Doc::Inventory, Doc::State});
  Facade().ReplySellItemEvent.Raise(result, itemType, itemID, amount);
}

void BuyInitialShopItem(OfflineGame& game, TextArg itemID, int number) {
  const auto result = BuyProvisions(game, itemID, number);
  if (result) Facade().ReplyBuyInitialShopItemEvent.Raise(*result, itemID, number);
}

void BuyInitialWeaponItem(OfflineGame& game, TextArg itemID, bool isFree) {
  const auto message = std::make_shared<ItemListMessage>();
  Facade().ReplyBuyInitialWeaponItemEvent.Raise(BuyStartingWeapons(game, itemID, isFree, message->itemList), itemID,
                                                message);
}

}  // namespace server::rules
