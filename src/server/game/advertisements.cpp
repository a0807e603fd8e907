/*
 * Decides whether a rewarded video may be watched, counts the view and pays for it.
 * SyncViewAdState is the way in: it changes the item's saved state, and StartCountdown then aims a
 * single alarm at the soonest wait to end. That alarm comes back through RefreshAllAdState to
 * StartCountdown, so the chain keeps itself going until ResetAdState stops it.
 */
#include "server/game/advertisements.h"

#include "foundation/time/time_utility.h"
#include "server/game/hearts.h"
#include "server/rules/rules.h"

namespace server {
namespace {

// An item met for the first time gets an empty pointer from operator[]. It is filled at once,
// because StartCountdown and ResetAdState follow each entry's pointer without a check.
AdvertisementItemState& StateOf(OfflineGame& game, const AdvertisementItem& row) {
  auto& state = game.state->AdItemStates()[row.ItemID];
  if (!state) {
    state = std::make_shared<AdvertisementItemState>();
    state->SetItemID(row.ItemID);
  }
  return *state;
}

bool HasReachedDailyLimit(const AdvertisementItem& row, const AdvertisementItemState& state) {
  return row.EnableDailyCount && state.ViewCount() >= row.DailyCount;
}

bool CanWatch(const AdvertisementItem& row, const AdvertisementItemState& state) {
  return row.ItemAdsType == AdsType::RewardedVideo && state.ItemState() == AdsItemSate::CountDownComplete &&
         !HasReachedDailyLimit(row, state);
}

void CountView(OfflineGame& game, const AdvertisementItem& row, AdvertisementItemState& state) {
  state.SetViewCount(state.ViewCount() + 1);
  const bool finished = HasReachedDailyLimit(row, state);
  // With no limit reached and no countdown, the state stays CountDownComplete and the video can be
  // watched again at once.
  if (!finished && !row.EnableCountdown) return;
  const DateTime now = TimeUtility::Now();
  state.SetItemState(finished ? AdsItemSate::Finish : AdsItemSate::CountDown);
  state.SetStartTime(now);
  // No wait runs past midnight: a 30-minute countdown begun at 23:50 ends at 0:00, not at 0:20.
  state.SetEndCountDownTime(finished ? NextMidnight(now) : std::min(now + row.CountDown, NextMidnight(now)));
  // A finished item needs no alarm, since StartCountdown passes over it and ResetAdState is what
  // frees it.
  if (!finished) Advertisements::StartCountdown(game);
}

void HandleRewarded(OfflineGame& game, const Reward& reward) {
  if (reward.ItemType == ItemType::Heart) {
    if (const auto row = Tables().GetHeartItemData(reward.ItemID)) Hearts::AddHeart(game, row->Amount * reward.Amount);
  } else if (reward.ItemType == ItemType::Currency) {
    const auto row = Tables().GetCurrencyItemData(reward.ItemID);
    if (!row || row->CurrencyType == CurrencyType::Diamond) return;
    // Widened first, so that the product is taken in 64 bits.
    game.wallet.Add(row->CurrencyType, int64_t{row->Amount} * reward.Amount);
  }
}

void RefreshAllAdState(OfflineGame& game) {
  Advertisements::StartCountdown(game);
  game.Commit({Doc::State});
}

}  // namespace

void Advertisements::StartCountdown(OfflineGame& game) {
  const DateTime now = TimeUtility::Now();
  // Midnight is the latest time to ring, even when nothing is counting down.
  DateTime soonest = NextMidnight(now);
  for (const auto& [itemID, state] : game.state->AdItemStates()) {
    if (state->ItemState() != AdsItemSate::CountDown) continue;
    if (state->EndCountDownTime() <= now) {
      state->SetItemState(AdsItemSate::CountDownComplete);
    } else {
      soonest = std::min(soonest, state->EndCountDownTime());
    }
  }
  game.refreshAdStateTask.Start(soonest - now, {&game, [&game] { RefreshAllAdState(game); }});
}

void Advertisements::ResetAdState(OfflineGame& game) {
  for (const auto& [itemID, state] : game.state->AdItemStates()) {
    state->SetItemState(AdsItemSate::CountDownComplete);
    state->SetViewCount(0);
  }
  game.refreshAdStateTask.Stop();
  game.Commit({Doc::State});
}

void rules::SyncViewAdState(OfflineGame& game, AdCategory category) {
  const auto row = Tables().GetAdvertisementItemData(category);
  if (!row) return;
  AdvertisementItemState& state = StateOf(game, *row);
  if (!CanWatch(*row, state)) return;
  CountView(game, *row, state);
  for (const Reward& reward : row->RewardItems) HandleRewarded(game, reward);
  game.Commit({Doc::Player, Doc::State, Doc::Inventory});
}

}  // namespace server
