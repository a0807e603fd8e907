/*
 * Raises heroes' levels, spends and returns their talent points, and sells or puts on heroes and
 * skins. Each public function passes its request to a helper, or handles it directly, and raises a
 * reply event with the result. The helpers check everything before they change a record, and
 * commit the touched documents only on success, so a refusal leaves the state as it was. Level and
 * talents are linked: a hero's level is the budget that UsedTalentPoint is counted against.
 */
#include "client/client_service.h"
#include "server/rules/rules.h"

// Heroes: their levels, their talents and their skins.
namespace server::rules {
namespace {

using enum InventoryResult;

/// The root of a talent tree comes with the hero, and is never given back.
constexpr char kRootTalent[] = "S1";

InventoryResult BuyLevel(OfflineGame& game, TextArg characterID) {
  const auto character = game.inventory->CharacterItems().GetOr(characterID);
  if (!character) return InvalidItemID;
  // The row of the present level holds the price of leaving it, so it is read before the level
  // changes.
  const auto row = Tables().GetPlayerLevelData(character->Level());
  if (!row || character->Level() >= Tables().maxLevel) return ReachMaxLevel;
  if (!game.wallet.TrySpend(CurrencyType::Gold, row->Experience)) return NotEnoughGold;
  character->SetLevel(character->Level() + 1);
  // Posted after SetLevel, so both events carry the level just reached.
  game.objectives.PostEvent(KPIType::LevelUp, character->Level());
  game.objectives.PostEvent(KPIType::LevelTo, character->Level());
  game.Commit({Doc::Player, Doc::Inventory, Doc::State});
  return Success;
}

/// A point of experience costs one gold, and what the highest level leaves over is not charged.
InventoryResult BuyExperience(OfflineGame& game, TextArg characterID, int expCount) {
  const auto character = game.inventory->CharacterItems().GetOr(characterID);
  if (!character) return InvalidItemID;
  if (character->Level() >= Tables().maxLevel) return ReachMaxLevel;
  if (expCount < 0) return InvalidAmount;

  // Level and remainder are worked out in locals and written only once the gold is paid. With 40
  // points at level 3, 250 bought, and 100 and 150 needed at levels 3 and 4, the sum of 290 leaves
  // 40 at level 5.
  int64_t exp = int64_t{character->CurrentLevelExp()} + expCount;
  int level = character->Level();
  for (; level < Tables().maxLevel; ++level) {
    const int needed = Tables().playerLevelDataDictionary.At(level)->Experience;
    if (exp < needed) break;
    exp -= needed;
  }
  // If level 5 were the highest in that example, the 40 left over would be unneeded: the charge is
  // 210 and the stored remainder 0.
  const int64_t unneeded = level == Tables().maxLevel ? exp : 0;
  if (!game.wallet.TrySpend(CurrencyType::Gold, expCount - unneeded)) return NotEnoughGold;
  character->SetLevel(level);
  // The cast loses nothing: below the highest level the rest is smaller than an int requirement,
  // and at the highest it is 0.
  character->SetCurrentLevelExp(static_cast<int>(exp - unneeded));
  game.Commit({Doc::Player, Doc::Inventory});
  return Success;
}

bool HasLearned(const CharacterItem& character, TextArg talentID) {
  const auto talent = character.Talents().GetOr(talentID);
  return talent && talent->State() == MissionState::Completed;
}

// A node without a record counts as having no points. A cost of 3 with 1 point in it leaves 2, and
// an overfilled node gives 0 rather than a negative number.
int MissingPoints(const CharacterItem& character, const TalentData& node) {
  const auto talent = character.Talents().GetOr(node.ItemID);
  return std::max(node.TalentPointCost - (talent ? talent->Count() : 0), 0);
}

/// The points that the nodes on the way to `node` still lack. A learned predecessor ends the search of its list.
void CollectUnlearnedBefore(const CharacterItem& character, const TalentData& node,
                            OrderedMap<std::string, int>& missing) {
  for (const std::string& previousID : node.PreviousNodeID) {
    if (HasLearned(character, previousID)) return;
    const auto previous = Tables().GetTalentData(previousID);
    // TryAdd also ends repeated walks: a node reached along two branches is counted once, and its
    // own predecessors are not searched again.
    if (previous && missing.TryAdd(previousID, MissingPoints(character, *previous))) {
      CollectUnlearnedBefore(character, *previous, missing);
    }
  }
}

// Gives null for a talent of another hero as well as for an unknown one, so callers need a single
// test.
std::shared_ptr<const TalentData> TalentOf(TextArg characterID, TextArg talentID) {
  const auto node = Tables().GetTalentData(talentID);
  return node && node->CharacterID == characterID ? node : nullptr;
}

InventoryResult Learn(OfflineGame& game, TextArg characterID, TextArg talentID) {
  const auto character = game.inventory->CharacterItems().GetOr(characterID);
  if (!character || talentID.empty()) return InvalidItemID;
  // A hero at level 10 with 4 points used has 6 to spend.
  const int freePoints = character->Level() - character->UsedTalentPoint();
  if (freePoints <= 0) return NotEnoughTalent;
  const auto node = TalentOf(characterID, talentID);
  if (!node) return InvalidItemID;
  if (HasLearned(*character, talentID)) return AlreadyBought;

  OrderedMap<std::string, int> missing;
  CollectUnlearnedBefore(*character, *node, missing);
  // One point goes into the chosen node, and the rest completes the nodes before it. If two of
  // those lack 2 and 3 points, the total is 6, and with fewer free points nothing is learned at
  // all.
  int total = 1;
  for (const auto& [previousID, points] : missing) total += points;
  if (total > freePoints) return NotEnoughTalent;

  character->SetUsedTalentPoint(character->UsedTalentPoint() + total);
  for (const auto& [previousID, points] : missing) {
    game.inventory->AddTalentItem(characterID, previousID, MissionState::Completed, points);
  }
  // Read before the new point is recorded: at a cost of 3 with 2 points in, 1 is missing and this
  // one completes the node. Read afterwards, it would complete the node a point early.
  const bool isLastPoint = MissingPoints(*character, *node) <= 1;
  game.inventory->AddTalentItem(characterID, talentID,
                                isLastPoint ? MissionState::Completed : MissionState::Uncompleted, 1);
  game.Commit({Doc::Player, Doc::State, Doc::Inventory});
  return Success;
}

/// Forgets the node and all after it, and answers the points that were in them.
int ForgetFrom(CharacterItem& character, TextArg talentID) {
  const auto talent = character.Talents().GetOr(talentID);
  const auto node = talent ? Tables().GetTalentData(talentID) : nullptr;
  if (!node) return 0;
  int refund = 0;
  // The root keeps its record and adds nothing to the refund, but the walk still goes on to the
  // nodes after it. With 2 points in the next node and 1 in the one behind it, forgetting the root
  // returns 3.
  if (node->ViewBindingID != kRootTalent) {
    refund = talent->Count();
    // Removal comes before the descent, so a node that is reached again by another branch has no
    // record and adds 0 instead of a second refund.
    character.Talents().Remove(talentID);
  }
  for (const std::string& nextID : node->NextNodeID) refund += ForgetFrom(character, nextID);
  return refund;
}

InventoryResult Forget(OfflineGame& game, TextArg characterID, TextArg talentID) {
  // The talent must be recorded for this hero and also belong to it in the tables. The lookup with
  // At below relies on this test.
  if (!game.inventory->GetTalentItem(characterID, talentID) || !TalentOf(characterID, talentID)) return InvalidItemID;
  CharacterItem& character = *game.inventory->CharacterItems().At(characterID);
  const int refund = ForgetFrom(character, talentID);
  // The count does not fall below 1, so a hero at level 10 who forgets everything has 9 points
  // free.
  character.SetUsedTalentPoint(std::max(1, character.UsedTalentPoint() - refund));
  game.Commit({Doc::Player, Doc::State, Doc::Inventory});
  return Success;
}

InventoryResult BuyCharacter(OfflineGame& game, TextArg characterID) {
  const auto row = Tables().GetCharacterItemData(characterID);
  if (!row) return InvalidItemID;
  // Ownership is tested before the wallet is touched, so a repeated request is not charged.
  if (game.inventory->CharacterItems().Contains(characterID)) return AlreadyBought;
  // The refusal follows the currency of the price, unlike BuyLevel, which is paid in gold alone.
  if (!game.wallet.TrySpend(row->CharacterPrice)) return NotEnoughSoulOrGold(row->CharacterPrice.Currency);
  game.objectives.PostEvent(KPIType::BuyChampion, 1);
  game.inventory->AddCharacterItem(*row);
  game.Commit({Doc::Player, Doc::Inventory, Doc::State});
  return Success;
}

// Does not ask whether the skin's hero is owned; WearSkin makes that test.
InventoryResult BuySkin(OfflineGame& game, TextArg skinID) {
  const auto row = Tables().GetCharacterSkinItemData(skinID);
  if (!row) return InvalidItemID;
  if (game.inventory->CharacterSkinItems().Contains(skinID)) return AlreadyBought;
  if (!game.wallet.TrySpend(row->CharacterPrice)) return NotEnoughSoulOrGold(row->CharacterPrice.Currency);
  game.inventory->AddCharacterSkinItem(skinID);
  game.objectives.PostEvent(KPIType::BuySkin, 1);
  game.Commit({Doc::Player, Doc::Inventory, Doc::State});
  return Success;
}

InventoryResult WearSkin(OfflineGame& game, TextArg skinID) {
  const Inventory& inventory = *game.inventory;
  const auto row = Tables().GetCharacterSkinItemData(skinID);
  if (!row || !inventory.CharacterItems().Contains(row->CharacterRef)) return InvalidItemID;
  // A NoUnlock skin needs no record of its own, but its hero must still be owned.
  const bool isFree = row->UnlockType == CharacterSkinUnlockType::NoUnlock;
  if (!isFree && !inventory.CharacterSkinItems().Contains(skinID)) return InvalidItemID;
  // Putting on a skin also switches to its hero, so the two fields agree after this call.
  game.player->SetCurrentCharacter(row->CharacterRef);
  game.player->SetCurrentCharacterSkin(skinID);
  game.Commit({Doc::Player});
  return Success;
}

}  // namespace

void UpgradePlayerLevel(OfflineGame& game, TextArg characterItemID) {
  Facade().ReplyUpgradePlayerLevelEvent.Raise(BuyLevel(game, characterItemID), characterItemID);
}

void InfuseExpUpgradePlayerLevel(OfflineGame& game, TextArg characterItemID, int expCount) {
  Facade().ReplayInfuseExpUpgradePlayerLevelEvent.Raise(BuyExperience(game, characterItemID, expCount),
                                                        characterItemID);
}

void UseTalentPoint(OfflineGame& game, TextArg characterItemID, TextArg talentID) {
  Facade().ReplyUseTalentPointEvent.Raise(Learn(game, characterItemID, talentID), characterItemID, talentID);
}

void CancelTalent(OfflineGame& game, TextArg characterItemID, TextArg talentID) {
  Facade().ReplyCancelTalentEvent.Raise(Forget(game, characterItemID, talentID), characterItemID, talentID);
}

void BuyCharacterItem(OfflineGame& game, TextArg characterID) {
  Facade().ReplyBuyCharacterItemEvent.Raise(BuyCharacter(game, characterID), characterID);
}

/// The hero need not be owned, but must exist: the town and the run make the figure and its numbers from its row.
void ChangeCharacter(OfflineGame& game, TextArg characterID) {
  const bool exists = Tables().GetCharacterItemData(characterID) != nullptr;
  // An unknown id changes and commits nothing, yet the reply is still raised, with InvalidItemID.
  if (exists) {
    game.player->SetCurrentCharacter(characterID);
    game.Commit({Doc::Player});
  }
  Facade().ReplyChangeCharacterEvent.Raise(exists ? Success : InvalidItemID, characterID);
}

void BuyCharacterSkin(OfflineGame& game, TextArg characterSkinID) {
  Facade().ReplyBuyCharacterSkinEvent.Raise(BuySkin(game, characterSkinID), characterSkinID);
}

void ChangeCharacterSkin(OfflineGame& game, TextArg characterSkinID) {
  Facade().ReplyChangeCharacterSkinEvent.Raise(WearSkin(game, characterSkinID), characterSkinID);
}

}  // namespace server::rules
