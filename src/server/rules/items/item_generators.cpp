/*
 * Hands out fragments, skill cards, power-ups and weapons by item id. The generators look the id
 * up in the tables first and change nothing when it has no row. Stackable items then pass an
 * amount check and, for the run bag, a room check, before the change runs inside DrawingKeys,
 * which turns a failed id draw into a result. Weapons are made by MakeRunWeapon instead, from the
 * difficulty of the bag's current level. GrantReward stands apart: it goes to the wallet and the
 * inventory, and leaves the commit to its caller.
 */
#include "server/rules/items/item_generators.h"

#include "server/rules/items/inventory_utility.h"
#include "server/rules/items/weapon_rolls.h"
#include "server/rules/rules.h"

namespace server {
namespace {

using enum InventoryResult;
using InventoryUtility::PutStackableItem;

bool HasRoomFor(const OfflineGame& game, ItemType type, TextArg itemID, int number) {
  return InventoryUtility::HasRoomFor(*game.runBag, game.player->InventoryCellCount(), Tables(), type, itemID, number);
}

// The commit is the last step of the change, so a failed id draw in PutStackableItem leaves before
// the handbook and the commit are reached. The handbook entry is added with a count of 0.
InventoryResult PickUpFragments(OfflineGame& game, const FragmentItemData& row, int number) {
  auto& stacks = game.runBag->FragmentItems();
  if (!HasRoomFor(game, ItemType::Fragment, row.ItemID, number)) return ReachItemMaxCount;
  return DrawingKeys([&] {
    PutStackableItem(row.ItemID, number, stacks);
    game.state->AddHandbookItem(row.ItemID, 0);
    game.Commit({Doc::RunBag, Doc::State});
  });
}

InventoryResult PickUpSkillCards(OfflineGame& game, const SkillItemData& row, int number) {
  auto& stacks = game.runBag->SkillItems();
  if (!HasRoomFor(game, ItemType::Skill, row.ItemID, number)) return ReachItemMaxCount;
  return DrawingKeys([&] {
    PutStackableItem(row.ItemID, number, stacks, [&](SkillItem& stack) { stack.SetLevel(row.InitLevel); });
    rules::StatisticsHandbookItems(game, row.ItemID, row.ItemType, number);
    game.Sync(Doc::RunBag);
  });
}

/// The first card makes the skill owned, so no cards must not count as a first.
void AddSkillCards(Inventory& inventory, const SkillItemData& row, int number) {
  if (number > 0) inventory.AddSkillCard(row, number);
}

}  // namespace

// Other exceptions pass through to the caller. A throw also skips the rest of `change`, so steps
// that need the new id belong after the draw.
InventoryResult DrawingKeys(FunctionRef<void()> change) {
  try {
    change();
    return Success;
  } catch (const KeyGenerationError&) {
    return InvalidInstanceID;
  }
}

InventoryResult DoGenerateFragmentItem(OfflineGame& game, TextArg itemID, int number, bool inGamePlay) {
  const auto row = Tables().GetFragmentItemData(itemID);
  if (!row) return InvalidItemID;
  // Zero is valid here: 0 and 999 pass, -1 and 1000 are refused.
  if (!IsValidAmount(number)) return InvalidAmount;
  if (inGamePlay) return PickUpFragments(game, *row, number);
  // Outside a run, a fragment that composes gear can be held once, and a second grant is refused.
  // Pick-ups during a run have returned above and do not meet this test.
  if (IsGear(row->ComposeItemType) && game.inventory->FragmentItems().Contains(itemID)) return InvalidItemID;
  game.inventory->AddFragment(itemID, number);
  game.Commit({Doc::Inventory});
  return Success;
}

InventoryResult DoGenerateSkillCard(OfflineGame& game, TextArg itemID, int number, bool isGamePlay) {
  const auto row = Tables().GetSkillItemData(itemID);
  if (!row) return InvalidItemID;
  if (!IsValidAmount(number)) return InvalidAmount;
  if (isGamePlay) return PickUpSkillCards(game, *row, number);
  AddSkillCards(*game.inventory, *row, number);
  game.Commit({Doc::Inventory});
  return Success;
}

InventoryResult DoGeneraterPowerUpItem(OfflineGame& game, TextArg itemID, int number, bool inGamePlay) {
  const auto row = Tables().GetPowerUpData(itemID);
  if (!row) return InvalidItemID;
  if (!IsValidAmount(number)) return InvalidAmount;
  const bool isPotion = row->Type == PowerUpType::Hp || row->Type == PowerUpType::Energy;
  // Success without storing anything: outside a run, and for a health or energy potion whose row
  // does not put it in the bag.
  if (!inGamePlay || (isPotion && !row->PutInBag)) return Success;
  auto& stacks = game.runBag->PowerUpItems();
  if (!HasRoomFor(game, ItemType::PowerUp, itemID, number)) return ReachItemMaxCount;
  return DrawingKeys([&] {
    PutStackableItem(itemID, number, stacks);
    game.Sync(Doc::RunBag);
    rules::StatisticsHandbookItems(game, itemID, row->ItemType, number);
  });
}

InventoryResult DoGenerateWeaponItem(OfflineGame& game, TextArg itemID, std::shared_ptr<WeaponItem>& weapon) {
  const auto row = Tables().GetWeaponItemData(itemID);
  if (!row) return InvalidItemID;
  const auto difficulty = Tables().GetLevelDifficultyData(game.runBag->CurrentLevelID());
  // The bag must already name a level with a row, as it does once PackBag has run.
  if (!difficulty) return InvalidInstanceID;
  return DrawingKeys([&] {
    // `weapon` is assigned only after MakeRunWeapon returns, so on a refusal or a failed draw the
    // caller keeps what it passed in.
    weapon = MakeRunWeapon(game, *row, difficulty->WeaponQuality);
    game.runBag->WeaponItems().Add(weapon->InstanceID(), weapon);
    game.Sync(Doc::RunBag);
    rules::StatisticsHandbookItems(game, itemID, row->ItemType, 1);
  });
}

bool GrantReward(OfflineGame& game, const Reward& reward) {
  Inventory& inventory = *game.inventory;
  switch (reward.ItemType) {
    case ItemType::Currency: {
      const auto row = Tables().GetCurrencyItemData(reward.ItemID);
      if (row) game.wallet.Add(row->CurrencyType, reward.Amount);
      return row != nullptr;
    }
    case ItemType::Fragment: {
      const auto row = Tables().GetFragmentItemData(reward.ItemID);
      const bool held = inventory.FragmentItems().Contains(reward.ItemID);
      // A held blueprint is skipped but still answers true, because the result speaks of the id
      // and not of whether something was added.
      if (row && !(row->IsBlueprint && held)) inventory.AddFragment(reward.ItemID, reward.Amount);
      return row != nullptr;
    }
    case ItemType::Skill: {
      const auto row = Tables().GetSkillItemData(reward.ItemID);
      if (row) AddSkillCards(inventory, *row, reward.Amount);
      return row != nullptr;
    }
    default:
      return true;
  }
}

}  // namespace server
