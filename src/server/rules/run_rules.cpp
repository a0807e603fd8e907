/*
 * Carries the player through a run. StartGame packs the bag from the inventory and the purse and
 * marks the wallet as in game; EndGameLevel brings purse, rewards and stacks home and empties the
 * bag. In between, a run can be written as JSON into the player's StorageData and read back by
 * LoadDungeonData. The wallet's in-game mark ties these together, since it tells EndGameLevel
 * whether the bag's purse belongs to a run.
 */
#include "client/client_service.h"
#include "data/config/attribute_type.h"
#include "data/saves/game_storage_data.h"
#include "foundation/serialization/json_extension.h"
#include "server/game/repair.h"
#include "server/rules/items/item_generators.h"
#include "server/rules/rules.h"
#include "server/saves/database_service.h"

// How a run begins, is stored and continued, and ends.
namespace server::rules {
namespace {

bool IsEquipped(const Player& player, int instanceID) {
  const std::array slots{player.MainWeaponID(),    player.SecondWeaponID(),   player.FirearmWeaponID(),
                         player.HeadEquipmentID(), player.StampEquipmentID(), player.BackEquipmentID()};
  return std::ranges::count(slots, instanceID) > 0;
}

/// The bag gets copies: a record that two containers shared would lose its change marks to the first push.
void PackEquipped(OfflineGame& game, const RecordMap<int, WeaponItem>& weapons) {
  for (const auto& [instanceID, weapon] : weapons) {
    if (IsEquipped(*game.player, instanceID))
      game.runBag->WeaponItems().TryAdd(instanceID, JsonExtension::Clone(weapon));
  }
}

void PackBag(OfflineGame& game, const LevelDifficultyData& difficulty) {
  InventoryCacheMessageEx& bag = *game.runBag;
  Inventory& inventory = *game.inventory;
  // Cleared first, because PackEquipped adds with TryAdd and what is left of an earlier run would
  // stay.
  bag.Clear();
  PackEquipped(game, inventory.BoughtWeaponItems());
  PackEquipped(game, inventory.WeaponItems());
  // Has to follow the packing. Bought weapons serve one run: the equipped ones now have copies in
  // the bag, and the rest are given up.
  inventory.BoughtWeaponItems().Clear();
  // Power-ups are moved and not copied, so the inventory holds none during the run.
  bag.PowerUpItems() = std::exchange(inventory.PowerUpItems(), {});
  bag.SetQuality(difficulty.WeaponQuality);
  // The player's own purse stays as it is. BringPurseHome later measures the gain against it.
  bag.SetSoul(game.player->Soul());
  bag.SetGold(game.player->Gold());
  bag.SetCurrentLevelID(difficulty.ItemID);
}

float SoulFactor(const State& state) {
  float factor = 1;
  for (const auto& [talentID, talent] : state.TalentItems()) {
    const auto row = Tables().GetTalentData(talentID);
    // Talents add up and do not multiply: 0.25 and 0.5 make a factor of 1.75.
    if (row && row->RewardItemID == AttributeType::SoulScale) factor += row->RewardValue.GetValue(talent->Count());
  }
  return factor;
}

/// The run began with the player's purse, so its own replaces that. Talents raise a gain of soul, never a loss.
void BringPurseHome(OfflineGame& game) {
  Player& player = *game.player;
  // With 100 soul at home and 150 in the bag, the gain is 50; a factor of 1.5 makes it 75, and the
  // player ends with 175. With 80 in the bag, the loss of 20 is taken unscaled and 80 remain.
  const int64_t gain = Wallet::Sum(game.runBag->Soul(), -player.Soul());
  player.SetSoul(
      Wallet::Sum(player.Soul(), gain > 0 ? Truncate64(static_cast<double>(gain) * SoulFactor(*game.state)) : gain));
  player.SetGold(game.runBag->Gold());
}

int CountClear(State& state, const std::string& levelID) {
  // Makes the record on the first clear and keeps an existing one. The count returned includes
  // this clear, so it is at least 1, which ClearLevel needs for its index.
  state.LevelItems().TryAdd(levelID, std::make_shared<LevelState>());
  LevelState& level = *state.LevelItems().At(levelID);
  level.SetItemID(levelID);
  level.SetClearCount(level.ClearCount() + 1);
  return level.ClearCount();
}

void ClearLevel(OfflineGame& game) {
  const auto difficulty = Tables().GetLevelDifficultyData(game.runBag->CurrentLevelID());
  if (!difficulty) return;
  const size_t clears = CountClear(*game.state, difficulty->ItemID);
  const auto& rewardIDs = difficulty->ClearReward;
  if (rewardIDs.empty()) return;
  // The reward follows the number of clears and stays at the last entry. With three ids, the first
  // clear takes index 0, the third index 2, and the fifth min(5, 3) - 1 = 2 again. The empty list
  // has returned above, as the subtraction would wrap around for it.
  if (const auto row = Tables().GetLevelClearRewardData(rewardIDs.at(std::min(clears, rewardIDs.size()) - 1))) {
    for (const Reward& reward : row->Rewards) GrantReward(game, reward);
  }
}

// Goes from the bag to the inventory. Weapons and power-ups are not carried over, and EndGameLevel
// drops them when it clears the bag.
void AddCacheRewardToBag(OfflineGame& game) {
  for (const auto& [instanceID, stack] : game.runBag->FragmentItems()) {
    game.inventory->AddFragment(stack->ItemID(), stack->Number());
  }
  for (const auto& [instanceID, stack] : game.runBag->SkillItems()) {
    GrantReward(game, {ItemType::Skill, stack->ItemID(), stack->Number()});
  }
}

// The counterpart of UnwrapRun: a field of the bag that is stored here has to be restored there,
// or a continued run loses it.
std::string WrapRun(const InventoryCacheMessageEx& bag, BodyArg<GameStorageMessage> run) {
  GameStorageData stored;
  stored.dungeonData = run;
  stored.soul = bag.Soul();
  stored.gold = bag.Gold();
  stored.currentLevelID = bag.CurrentLevelID();
  stored.weaponItems = bag.WeaponItems();
  stored.fragmentItems = bag.FragmentItems();
  stored.skillItems = bag.SkillItems();
  stored.powerUpItems = bag.PowerUpItems();
  stored.version = Version::StorageVersion;
  return JsonExtension::ToJson(stored);
}

void UnwrapRun(InventoryCacheMessageEx& bag, const GameStorageData& stored) {
  bag.SetSoul(stored.soul);
  bag.SetGold(stored.gold);
  bag.SetCurrentLevelID(stored.currentLevelID);
  bag.WeaponItems() = stored.weaponItems;
  bag.FragmentItems() = stored.fragmentItems;
  bag.SkillItems() = stored.skillItems;
  bag.PowerUpItems() = stored.powerUpItems;
}

// A failed write is logged and becomes a result, so that SaveDungeonData still raises its reply.
LevelResult WritePlayerAtOnce() {
  try {
    DatabaseService::Instance().SaveDocumentSycn();
    return LevelResult::Success;
  } catch (const std::exception& error) {
    Log::Exception(error);
    return LevelResult::Failed;
  }
}

}  // namespace

void StartGame(OfflineGame& game, TextArg levelID) {
  const auto difficulty = Tables().GetLevelDifficultyData(levelID);
  if (!difficulty) return Facade().ReplyStartGameEvent.Raise(LevelResult::InvalidLevelID, levelID);
  // Runs after the level check, so an unknown level leaves bag, inventory and stored run alone.
  PackBag(game, *difficulty);
  game.player->SetBoughtWeaponCount(0);
  // Continuing an older run after this one would bring back its purse.
  game.player->SetStorageData("");
  game.wallet.SetInGame(true);
  game.Commit({Doc::Player, Doc::Inventory, Doc::RunBag});
  Facade().ReplyStartGameEvent.Raise(LevelResult::Success, levelID);
}

void EndGameLevel(OfflineGame& game, bool isClearLevel, BodyArg<KPIListMessage>, bool forceExit) {
  // Without a run, the bag's purse is stale or empty and must not replace the player's.
  const bool comesHome = !forceExit && game.wallet.InGame();
  // The mark is dropped only after `comesHome` has read it. A second call then finds no run and
  // brings nothing home twice.
  game.wallet.SetInGame(false);
  if (comesHome) {
    // The purse comes before the rewards, because it overwrites the player's gold and measures the
    // gain of soul against the player's. Currency granted earlier would be lost in that.
    BringPurseHome(game);
    if (isClearLevel) ClearLevel(game);
    AddCacheRewardToBag(game);
  }
  // Cleared last, since the purse, the level id and the stacks have all been read from the bag by
  // now.
  game.runBag->Clear();
  game.player->SetBoughtWeaponCount(0);
  Repair::VerifyWeaponInstanceID(game);
  if (comesHome) game.Commit({Doc::State, Doc::Inventory});
  game.Commit({Doc::Player, Doc::RunBag});
  Facade().ReplyEndGameLevelEvent.Raise();
}

void SaveDungeonData(OfflineGame& game, BodyArg<GameStorageMessage> run) {
  game.player->SetStorageData(WrapRun(*game.runBag, run));
  // Writes at once instead of committing, so the reply tells whether the run has really been
  // stored. AutoSaveDungeonData commits and answers Success without waiting for a write.
  Facade().ReplySaveDungeonDataEvent.Raise(WritePlayerAtOnce());
}

void AutoSaveDungeonData(OfflineGame& game, BodyArg<GameStorageMessage> run, bool save) {
  // Without `save`, the stored run is dropped, and the commit is made either way.
  game.player->SetStorageData(save ? WrapRun(*game.runBag, run) : "");
  game.Commit({Doc::Player});
  Facade().ReplyAutoSaveDungeonDataEvent.Raise(LevelResult::Success);
}

void LoadDungeonData(OfflineGame& game) {
  const auto stored = GameStorageData::Accept(game.player->StorageData());
  // Storage that cannot be read as a run is refused before the bag is touched.
  if (!stored) return Facade().ReplyLoadDungeonDataEvent.Raise(LevelResult::InvalidLevelID);
  UnwrapRun(*game.runBag, *stored);
  // Without this mark, EndGameLevel would take the continued run for none and leave its purse and
  // stacks behind.
  game.wallet.SetInGame(true);
  // Neither saved nor pushed yet: the dungeon is still to be rebuilt from the mirror's copy.
  game.player->SetStorageData("");
  game.Sync(Doc::RunBag);
  Facade().ReplyLoadDungeonDataEvent.Raise(LevelResult::Success);
}

}  // namespace server::rules
