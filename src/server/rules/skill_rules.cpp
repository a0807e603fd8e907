/*
 * Upgrades skill cards and fills, clears or selects the loadouts they sit in, working on
 * game.inventory, game.player and game.wallet. Upgrade and FillSlot do the checks and changes, and
 * the public functions raise their results as reply events.
 */
#include "client/client_service.h"
#include "server/rules/rules.h"

// Skill cards and the loadouts that hold them.
namespace server::rules {
namespace {

using enum InventoryResult;

InventoryResult Upgrade(OfflineGame& game, TextArg itemID) {
  const auto row = Tables().GetSkillItemData(itemID);
  const auto skill = game.inventory->GetSkillItem(itemID);
  if (!row || !skill) return InvalidItemID;
  if (skill->Level() >= row->MaxLevel) return ReachMaxLevel;
  // The cost lists start at the initial level, not at zero. With InitLevel 1, a skill at level 3
  // gives step 2 and so pays the third entry of CostCount and of CurrencyCount.
  const int step = skill->Level() - row->InitLevel;
  const int cards = row->CostCount.at(step);
  if (skill->Number() < cards) return NotEnoughSkillCount;
  // The last check, because it takes the money when it succeeds; a refusal after it would have to
  // pay back.
  if (!game.wallet.TrySpend(row->UpgradeCurrencyType, row->CurrencyCount.at(step))) {
    return NotEnoughSoulOrGold(row->UpgradeCurrencyType);
  }
  skill->SetNumber(skill->Number() - cards);
  skill->SetLevel(skill->Level() + 1);
  game.Commit({Doc::Inventory, Doc::Player});
  return Success;
}

/// Also makes that loadout the current one. The empty id frees the slot.
InventoryResult FillSlot(OfflineGame& game, TextArg itemID, SkillPosition position, int configID) {
  const auto loadout = game.inventory->GetSkillConfigItem(configID);
  if (!loadout) return InvalidItemID;
  // A position that is none of these three changes no slot, but the loadout still becomes current.
  if (position == SkillPosition::FirstSkill) loadout->SetFirstSkill(itemID);
  if (position == SkillPosition::SecondSkill) loadout->SetSecondSkill(itemID);
  if (position == SkillPosition::ThirdSkill) loadout->SetThirdSkill(itemID);
  game.player->SetSkillConfigID(configID);
  game.Commit({Doc::Inventory});
  return Success;
}

}  // namespace

void UpgradeSkill(OfflineGame& game, TextArg itemID) {
  Facade().ReplyUpgradeSkillEvent.Raise(Upgrade(game, itemID), itemID);
}

void EquipSkill(OfflineGame& game, TextArg itemID, SkillPosition skillPosition, int configID) {
  // Ownership is checked here and not in FillSlot, which UnequipSkill also calls without a card.
  const bool isOwned = game.inventory->SkillItems().Contains(itemID);
  const InventoryResult result = isOwned ? FillSlot(game, itemID, skillPosition, configID) : InvalidItemID;
  Facade().ReplyEquipSkillEvent.Raise(result, itemID, skillPosition, configID);
}

/// The screens take an equip answer without an id as the slot being emptied.
void UnequipSkill(OfflineGame& game, SkillPosition skillPosition, int configID) {
  Facade().ReplyEquipSkillEvent.Raise(FillSlot(game, "", skillPosition, configID), "", skillPosition, configID);
}

void SelectSkillConfig(OfflineGame& game, int configID) {
  const auto loadout = game.inventory->GetSkillConfigItem(configID);
  if (loadout) {
    game.player->SetSkillConfigID(configID);
    game.Commit({Doc::Player});
  }
  // The reply carries the loadout itself, which is null when the id is unknown.
  Facade().ReplySelectSkillConfigEvent.Raise(loadout ? Success : InvalidItemID, configID, loadout);
}

void RemoveSkillNewFlag(OfflineGame& game, TextArg itemID) {
  const auto skill = game.inventory->GetSkillItem(itemID);
  // No reply is raised here, so an unknown id passes without notice.
  if (!skill) return;
  skill->SetIsNew(false);
  game.Commit({Doc::Inventory});
}

}  // namespace server::rules
