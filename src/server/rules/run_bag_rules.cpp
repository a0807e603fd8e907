/*
 * Changes the run bag while a run is on: picking up, marking as seen, using, dropping, sending
 * home, and paying for cells and revival. Most public functions call a helper that checks, changes
 * and commits, then raise its result as the reply. Changes to the bag alone are passed on with
 * Sync, while those that touch other documents too use Commit. The bag's containers are keyed by
 * instance id, so requests name a stack and not just a kind of item.
 */
#include "client/client_service.h"
#include "data/bodies/game_bodies.h"
#include "data/config/config.h"
#include "server/missions/missions.h"
#include "server/rules/items/item_generators.h"
#include "server/rules/rules.h"

// What is picked up, used, dropped and sent home during a run.
namespace server::rules {
namespace {

using enum InventoryResult;

// ReviveGame uses up one of these, if the bag has it, before it charges any currency.
constexpr char kRevivePowerUp[] = "PowerUp27";
constexpr int kCellsPerPurchase = 5;

// A null message reads as an empty list. The span points into the message, which must outlive it.
std::span<const ItemData> ItemsOf(BodyArg<ItemListMessage> message) {
  return message ? std::span<const ItemData>(message->itemList) : std::span<const ItemData>();
}

/// Tells whether there is such an item.
template <class Items, class Key>
bool MarkAsSeen(Items& items, const Key& key) {
  const auto item = items.GetOr(key);
  if (item) item->SetIsNew(false);
  return item != nullptr;
}

// Looks up by instance id, whereas MarkAsSeenAtHome uses the item id, so one request entry has to
// carry both. Gear that is not in the bag falls through to the end and answers false.
bool MarkAsSeenInRun(OfflineGame& game, const ItemData& item) {
  InventoryCacheMessageEx& bag = *game.runBag;
  if (IsGear(item.itemType) && MarkAsSeen(bag.WeaponItems(), item.instanceID)) {
    // The bag may hold a copy of one of the player's own.
    MarkAsSeen(game.inventory->WeaponItems(), item.instanceID);
    return true;
  }
  if (item.itemType == ItemType::Fragment) return MarkAsSeen(bag.FragmentItems(), item.instanceID);
  if (item.itemType == ItemType::PowerUp) return MarkAsSeen(bag.PowerUpItems(), item.instanceID);
  return item.itemType == ItemType::Skill && MarkAsSeen(bag.SkillItems(), item.instanceID);
}

/// In the starting shop, a power-up is new while its unlock mission is unclaimed.
bool ClaimUnlockOf(OfflineGame& game, TextArg powerUpID) {
  const auto row = Tables().GetPowerUpData(powerUpID);
  const auto mission = row ? game.state->UnlockMissionItems().GetOr(row->UnlockMission) : nullptr;
  if (mission) Missions::Claim(game, *mission);
  return mission != nullptr;
}

bool MarkAsSeenAtHome(OfflineGame& game, const ItemData& item, bool inGamePlay) {
  Inventory& inventory = *game.inventory;
  if (item.itemType == ItemType::Skill) return MarkAsSeen(inventory.SkillItems(), item.itemID);
  if (item.itemType == ItemType::Stela) return MarkAsSeen(inventory.StelaItems(), item.itemID);
  // During a run, fragments and power-ups are looked for in the bag by MarkAsSeenInRun, so the
  // inventory's are left alone. Skills and stela pieces are marked at home in either case.
  if (inGamePlay) return false;
  if (item.itemType == ItemType::Fragment) return MarkAsSeen(inventory.FragmentItems(), item.itemID);
  return item.itemType == ItemType::PowerUp && ClaimUnlockOf(game, item.itemID);
}

InventoryResult CollectCurrency(OfflineGame& game, TextArg itemID, int number) {
  const auto row = Tables().GetCurrencyItemData(itemID);
  if (!row) return InvalidItemID;
  // Zero is accepted and adds nothing.
  if (number < 0) return InvalidAmount;
  game.wallet.AddInGame(row->CurrencyType, number);
  if (row->CurrencyType == CurrencyType::Gold) game.objectives.PostEvent(KPIType::GoldCollect, number);
  // State is included for the objectives, RunBag for the purse of the run.
  game.Commit({Doc::State, Doc::RunBag});
  return Success;
}

/// Tells whether there was one to take.
bool TakeOnePowerUp(InventoryCacheMessageEx& bag, int instanceID) {
  const auto stack = bag.PowerUpItems().GetOr(instanceID);
  if (!stack) return false;
  // `stack` shares ownership, so the record outlives its removal and can still be written below.
  // Traced: a stack of 3 stays with 2; a stack of 1 is removed, its record drops to 0 and the
  // answer is true; a stack of 0 is removed and the answer is false.
  if (stack->Number() <= 1) bag.PowerUpItems().Remove(instanceID);
  if (stack->Number() <= 0) return false;
  stack->SetNumber(stack->Number() - 1);
  stack->SetIsNew(false);
  return true;
}

bool TakeRevivePowerUp(InventoryCacheMessageEx& bag) {
  for (const auto& stack : bag.PowerUpItems().Values()) {
    // Returning at once matters: TakeOnePowerUp may remove the stack from the container that this
    // loop reads. Only the first matching stack is tried.
    if (stack->ItemID() == kRevivePowerUp) return TakeOnePowerUp(bag, stack->InstanceID());
  }
  return false;
}

/// Nothing for an id without a row.
std::optional<int> TeleportCost(const ItemData& item) {
  // The optional keeps a missing row apart from a cost of 0, which is a valid price.
  const auto costOf = [](const auto& row) { return row ? std::optional(row->TeleportCost) : std::nullopt; };
  if (item.itemType == ItemType::Fragment) return costOf(Tables().GetFragmentItemData(item.itemID));
  // Anything that is not a fragment is looked up as a skill. CheckTransport refuses other types
  // before it asks, and StackOf relies on the same order.
  return costOf(Tables().GetSkillItemData(item.itemID));
}

std::shared_ptr<IStackableItem> StackOf(const InventoryCacheMessageEx& bag, const ItemData& item) {
  if (item.itemType == ItemType::Fragment) return bag.FragmentItems().GetOr(item.instanceID);
  return bag.SkillItems().GetOr(item.instanceID);
}

// Checks the whole list before anything is paid or moved, so that Transport does not stop halfway.
// SendHome depends on it: it uses the stack and the skill row without testing them for null.
InventoryResult CheckTransport(const InventoryCacheMessageEx& bag, std::span<const ItemData> items) {
  std::set<std::shared_ptr<IStackableItem>> listed;
  for (const ItemData& item : items) {
    if (item.itemType != ItemType::Fragment && item.itemType != ItemType::Skill) return InvalidItemType;
    if (!TeleportCost(item)) return InvalidItemID;
    const auto stack = StackOf(bag, item);
    // The item id must match because SendHome credits the id in the request. The set refuses a
    // stack that is listed twice; otherwise the second SendHome would look for a stack that the
    // first has removed.
    if (!stack || stack->ItemID() != item.itemID || !listed.insert(stack).second) return InvalidInstanceID;
  }
  return Success;
}

/// The whole stack leaves the bag, so its own number arrives, whatever the request says.
void SendHome(OfflineGame& game, const ItemData& item) {
  // Read before the removal, after which StackOf would no longer find the stack.
  const int number = StackOf(*game.runBag, item)->Number();
  if (item.itemType == ItemType::Fragment) {
    game.runBag->FragmentItems().Remove(item.instanceID);
    game.inventory->AddFragment(item.itemID, number);
  } else {
    game.runBag->SkillItems().Remove(item.instanceID);
    game.inventory->AddSkillCard(*Tables().GetSkillItemData(item.itemID), number);
  }
}

InventoryResult Transport(OfflineGame& game, std::span<const ItemData> items, bool isFree) {
  if (const InventoryResult result = CheckTransport(*game.runBag, items); result != Success) return result;
  int64_t price = 0;
  // The cost is per stack, not per piece: stacks costing 30 and 45 make 75 whatever their numbers.
  // The sum is 64 bits wide, so a long list does not overflow it.
  for (const ItemData& item : items) price += isFree ? 0 : *TeleportCost(item);
  // One payment for the whole list: either all of it goes home or none.
  if (!game.wallet.TrySpendInGame(CurrencyType::Gold, price)) return NotEnoughGold;
  for (const ItemData& item : items) SendHome(game, item);
  game.Commit({Doc::RunBag, Doc::Inventory, Doc::Player});
  return Success;
}

InventoryResult EnlargeBag(OfflineGame& game) {
  const int cells = game.player->InventoryCellCount();
  // Goes up to the next multiple of 5: 10 cells become 15, and so do 12.
  const int target = (cells / kCellsPerPurchase + 1) * kCellsPerPurchase;
  // At the maximum the row is left null, so a full bag and a size that is not on sale get the same
  // refusal.
  const auto row = cells < Config::MaxInventoryCellCount ? Tables().GetInventoryCellData(target) : nullptr;
  if (!row) return ReachItemMaxCount;
  if (!game.wallet.TrySpendInGame(row->CurrencyType, row->CurrencyCount)) return NotEnoughGold;
  game.player->SetInventoryCellCount(target);
  game.Commit({Doc::RunBag, Doc::Inventory, Doc::Player});
  return Success;
}

ReviveResult BuyRevival(OfflineGame& game) {
  const auto difficulty = Tables().GetLevelDifficultyData(game.runBag->CurrentLevelID());
  // The null test has to stand first, since the price is read from the same row. A level without a
  // row is answered like a purse that is too small.
  if (!difficulty || !game.wallet.TrySpendInGame(Config::ReviveCurrencyType, difficulty->ReviveCost)) {
    return ReviveResult::NotEnoughSoul;
  }
  game.Commit({Doc::RunBag, Doc::Inventory, Doc::Player, Doc::State});
  return ReviveResult::Success;
}

}  // namespace

void GenerateWeaponItem(OfflineGame& game, TextArg itemID) {
  // Starts as an empty record, so that a refused request still raises its reply with a weapon that
  // is not null.
  auto weapon = std::make_shared<WeaponItem>();
  const InventoryResult result = DoGenerateWeaponItem(game, itemID, weapon);
  Facade().ReplyGenerateWeaponItemEvent.Raise(result, weapon);
}

void GenerateFragmentItem(OfflineGame& game, TextArg itemID, int number, bool inGamePlay) {
  Facade().ReplyGenerateFragmentItemEvent.Raise(DoGenerateFragmentItem(game, itemID, number, inGamePlay), itemID,
                                                number);
}

void GenerateSkillCard(OfflineGame& game, TextArg itemID, int number, bool isGamePlay) {
  Facade().ReplyGenerateSkillCardEvent.Raise(DoGenerateSkillCard(game, itemID, number, isGamePlay), itemID, number);
}

void GeneratePowerUpItem(OfflineGame& game, TextArg itemID, int number, bool inGamePlay) {
  Facade().ReplyGeneratePowerUpItemEvent.Raise(DoGeneraterPowerUpItem(game, itemID, number, inGamePlay), itemID,
                                               number);
}

void GetCurrencyInGame(OfflineGame& game, TextArg itemID, int number) {
  Facade().ReplyGetCurrencyInGameEvent.Raise(CollectCurrency(game, itemID, number), itemID, number);
}

void RemoveItemNewFlag(OfflineGame& game, BodyArg<ItemListMessage> message, bool inGamePlay) {
  bool changed = false;
  for (const ItemData& item : ItemsOf(message)) {
    changed |= MarkAsSeenAtHome(game, item, inGamePlay);
    // `|=` evaluates its right side even when `changed` is already true, so an item seen at home
    // is still marked in the bag. With `||` the second place would be skipped.
    changed |= inGamePlay && MarkAsSeenInRun(game, item);
  }
  // Nothing found means nothing to save, but the reply below is Success all the same.
  if (changed) game.Commit({Doc::State, Doc::Inventory});
  if (changed && inGamePlay) game.Sync(Doc::RunBag);
  Facade().ReplyRemoveItemNewFlagEvent.Raise(Success);
}

void DestroyInventoryItem(OfflineGame& game, int instanceID) {
  InventoryCacheMessageEx& bag = *game.runBag;
  // The containers are tried in turn and `||` stops at the first hit, so one call removes at most
  // one stack. Weapons are not looked for; ClearCacheWeapons drops those.
  const bool removed = bag.FragmentItems().Remove(instanceID) || bag.PowerUpItems().Remove(instanceID) ||
                       bag.SkillItems().Remove(instanceID);
  if (removed) game.Sync(Doc::RunBag);
  Facade().ReplyDestroyInventoryItemEvent.Raise(removed ? Success : InvalidInstanceID, instanceID);
}

void UsePowerUpItem(OfflineGame& game, int instanceID) {
  const bool used = TakeOnePowerUp(*game.runBag, instanceID);
  if (used) game.Sync(Doc::RunBag);
  Facade().ReplyUsePowerUpItemEvent.Raise(used ? Success : InvalidInstanceID, instanceID);
}

/// The message lists the weapons to keep.
void ClearCacheWeapons(OfflineGame& game, BodyArg<ItemListMessage> message) {
  auto& weapons = game.runBag->WeaponItems();
  // The bag's weapons are set aside and those listed are put back. Ids that were not in the bag
  // are ignored, and a null or empty message leaves no weapons.
  const auto previous = std::exchange(weapons, {});
  for (const ItemData& item : ItemsOf(message)) {
    if (const auto weapon = previous.GetOr(item.instanceID)) weapons.TryAdd(item.instanceID, weapon);
  }
  game.Sync(Doc::RunBag);
}

void TransportItemInGame(OfflineGame& game, BodyArg<ItemListMessage> message, bool isFree) {
  Facade().ReplyTransportItemInGameEvent.Raise(Transport(game, ItemsOf(message), isFree));
}

void BuyInventoryCell(OfflineGame& game) { Facade().ReplyBuyInventoryCellEvent.Raise(EnlargeBag(game)); }

void ReviveGame(OfflineGame& game) {
  // Currency is charged only when no power-up could be taken.
  if (!TakeRevivePowerUp(*game.runBag)) return Facade().ReplyReviveGameEvent.Raise(BuyRevival(game));
  // Answered first, so that the screen can still see what paid for it.
  Facade().ReplyReviveGameEvent.Raise(ReviveResult::Success);
  game.Sync(Doc::RunBag);
}

}  // namespace server::rules
