/*
 * Pays out missions and chapters, sells unlocks, and keeps the handbook and the tutorial flags.
 * The public functions that answer a request raise one reply event with the result of a helper,
 * and the helpers check, change the documents and commit them before they return. Events posted to
 * the objectives can move mission progress, so State is committed after them.
 */
#include "client/client_service.h"
#include "server/missions/missions.h"
#include "server/rules/items/item_generators.h"
#include "server/rules/rules.h"

// Missions, the handbook, the stelae and the tutorial's flags.
namespace server::rules {
namespace {

MissionResult CheckClaim(MissionState state) {
  if (state == MissionState::Claimed) return MissionResult::AlreadyClaimed;
  return state == MissionState::Completed ? MissionResult::Success : MissionResult::UncompletedMission;
}

// A template because achievement and daily rows are different types that share a SoulCount. The
// mission is the player's progress and the row is its definition; either can be missing for an
// unknown id.
template <class Row>
MissionResult ClaimSoul(OfflineGame& game, const std::shared_ptr<MissionItem>& mission,
                        const std::shared_ptr<Row>& row) {
  if (!mission || !row) return MissionResult::InvalidMissionID;
  if (const MissionResult result = CheckClaim(mission->State()); result != MissionResult::Success) return result;
  game.wallet.Add(CurrencyType::Soul, row->SoulCount);
  Missions::Claim(game, *mission);
  // Player holds the soul that was paid and State the claimed mission. Both go in one commit, so
  // that the payment and the mark that stops a second one stay together.
  game.Commit({Doc::State, Doc::Player});
  return MissionResult::Success;
}

MissionResult ClaimMission(OfflineGame& game, int missionID, MissionType type) {
  const State& state = *game.state;
  if (type == MissionType::Activity) {
    return ClaimSoul(game, state.AchivementMissionItems().GetOr(missionID),
                     Tables().GetAchivementMissionData(missionID));
  }
  // Unlock missions are not claimed this way; they go through BuyUnlock.
  if (type != MissionType::Daily) return MissionResult::InvalidMissionID;
  return ClaimSoul(game, state.DailyMissionItems().GetOr(missionID), Tables().GetDailyMissionData(missionID));
}

/// Only a power-up has one.
Payment UnlockPrice(const UnlockItemMissionData& row) {
  // RelateItem may be null, so it is tested before its type is read. Any other item, or a power-up
  // without a row, comes out at a price of 0 soul.
  const bool isPowerUp = row.RelateItem && row.RelateItem->ItemType() == ItemType::PowerUp;
  const auto powerUp = isPowerUp ? Tables().GetPowerUpData(row.RelateItem->ItemID()) : nullptr;
  return powerUp ? Payment{powerUp->UnlockCurrency, powerUp->UnlockPrice} : Payment{CurrencyType::Soul, 0};
}

InventoryResult BuyUnlock(OfflineGame& game, int missionID) {
  const auto mission = game.state->UnlockMissionItems().GetOr(missionID);
  const auto row = Tables().GetUnlockMissionData(missionID);
  // Buying takes the place of completing, so the mission must still be Uncompleted, the opposite
  // of what CheckClaim asks for. An unlock that was already bought is refused here, before any
  // payment.
  if (!mission || mission->State() != MissionState::Uncompleted || !row) return InventoryResult::InvalidItemID;
  // The payment comes before the claim, so a purse that is too small leaves the mission as it was.
  // The answer is NotEnoughSoul whatever currency the price is in.
  if (!game.wallet.TrySpend(UnlockPrice(*row))) return InventoryResult::NotEnoughSoul;
  Missions::Claim(game, *mission);
  game.Commit({Doc::State, Doc::Player});
  return InventoryResult::Success;
}

// A piece counts when its record exists and its count is above zero. An unknown chapter is not
// held.
bool HoldsChapter(const Inventory& inventory, TextArg chapterID) {
  const auto chapter = Tables().GetStelaChapterItemData(chapterID);
  return chapter && std::ranges::all_of(chapter->StelaItems, [&](TextArg pieceID) {
           const auto piece = inventory.GetStelaItem(pieceID);
           return piece && piece->Count() > 0;
         });
}

InventoryResult CollectPiece(OfflineGame& game, TextArg itemID) {
  const auto row = Tables().GetStelaItemData(itemID);
  if (!row) return InventoryResult::InvalidItemID;
  // Read before the piece is added, so that the chapter is completed only at the moment it becomes
  // whole. With 2 of 3 pieces held, the third completes it; a later duplicate finds it whole
  // already and does not turn a claimed chapter back to Completed.
  const bool wasWhole = HoldsChapter(*game.inventory, row->ChapterID);
  game.inventory->AddStelaItem(itemID, 1);
  if (!wasWhole && HoldsChapter(*game.inventory, row->ChapterID)) {
    game.state->AddStelaChapterItem(row->ChapterID, MissionState::Completed);
  }
  game.Commit({Doc::State, Doc::Inventory});
  return InventoryResult::Success;
}

bool IsGold(const Reward& reward) {
  const auto row = reward.ItemType == ItemType::Currency ? Tables().GetCurrencyItemData(reward.ItemID) : nullptr;
  return row && row->CurrencyType == CurrencyType::Gold;
}

MissionResult ClaimChapter(OfflineGame& game, TextArg chapterID) {
  const auto chapter = game.state->GetStelaChapterItem(chapterID);
  const auto row = Tables().GetStelaChapterItemData(chapterID);
  if (!chapter || !row) return MissionResult::InvalidMissionID;
  if (const MissionResult result = CheckClaim(chapter->State()); result != MissionResult::Success) return result;
  for (const Reward& reward : row->RewardIDList) {
    // Gold entries in the list are passed over. The others go through GrantReward, which does not
    // commit, so the commit below includes Inventory for items and Player for currency.
    if (!IsGold(reward)) GrantReward(game, reward);
  }
  // Marked after the rewards but before the commit, so that CheckClaim refuses the next request.
  chapter->SetState(MissionState::Claimed);
  game.Commit({Doc::State, Doc::Inventory, Doc::Player});
  return MissionResult::Success;
}

}  // namespace

void UpdateObjectiveState(OfflineGame& game, KPIType type, int value) {
  game.objectives.PostEvent(type, value);
  game.Commit({Doc::State});
  Facade().ReplyUpdateObjectiveStateEvent.Raise(UpdateObjectiveResult::Success);
}

void GetMissionReward(OfflineGame& game, int missionID, MissionType missionType) {
  Facade().ReplyGetMissionRewardEvent.Raise(ClaimMission(game, missionID, missionType));
}

void UnlockItem(OfflineGame& game, int missionID) {
  Facade().ReplyUnlockItemEvent.Raise(BuyUnlock(game, missionID), missionID);
}

void StatisticsHandbookItems(OfflineGame& game, TextArg itemID, ItemType itemType, int count) {
  // Bad input is dropped without an answer, as this is a side effect of other operations and has
  // no reply event.
  if (itemID.empty() || !IsValidAmount(count)) return;
  // This has to come before AddHandbookItem, after which the entry exists. Picking up the same
  // gear three times therefore posts CollectGear once, with 1 and not with `count`.
  if (!game.state->GetHandbookItem(itemID)) {
    if (IsGear(itemType)) game.objectives.PostEvent(KPIType::CollectGear, 1);
    if (itemType == ItemType::Rune) game.objectives.PostEvent(KPIType::ColletRune, 1);
  }
  game.state->AddHandbookItem(itemID, count);
  game.Commit({Doc::State});
}

void RemoveHandbookItemRedPointFlag(OfflineGame& game, TextArg itemID) {
  const auto entry = game.state->GetHandbookItem(itemID);
  if (!entry) return;
  entry->SetIsNew(false);
  game.Commit({Doc::State});
}

void CollectStelaItem(OfflineGame& game, TextArg itemID) {
  Facade().ReplyCollectStelaItemEvent.Raise(CollectPiece(game, itemID), itemID);
}

void CollectStelaChapterRewards(OfflineGame& game, TextArg itemID) {
  Facade().ReplyCollectStelaChapterRewardsEvent.Raise(ClaimChapter(game, itemID), itemID);
}

void SetTriggerTutorialState(OfflineGame& game, uint32_t triggerState) {
  // The whole value replaces the stored one, and the same value is posted to the objectives and
  // returned in the answer.
  game.player->SetTriggerTutorialState(triggerState);
  game.objectives.PostEvent(KPIType::FinishTutorial, static_cast<int>(triggerState));
  game.Commit({Doc::Player, Doc::State});
  Facade().ReplySetTriggerTutorialStateEvent.Raise(TutorialResult::Success, triggerState);
}

void GetTriggerTutorialState(OfflineGame& game) {
  Facade().ReplyGetTriggerTutorialStateEvent.Raise(game.player->TriggerTutorialState());
}

}  // namespace server::rules
