/*
 * Times the return of hearts by FillTime in the player's record, which outlives the alarm.
 * BeginHeart turns the time since then into hearts and starts an alarm for the remainder; the
 * alarm's callback adds one heart and goes back to BeginHeart. Spending starts the clock when none
 * is running.
 */
#include "server/game/hearts.h"

#include "client/client_service.h"
#include "engine/core/log.h"
#include "foundation/time/time_utility.h"
#include "server/rules/rules.h"

namespace server {
namespace {

TimeSpan Interval() { return Tables().heartConfig->RestoreDuration; }
bool IsHeartFull(const HeartMessage& heart) { return heart.Amount() >= heart.Capacity(); }
TimeSpan SinceFill(const HeartMessage& heart) { return TimeUtility::Now() - heart.FillTime(); }

// With a 30-minute interval, a ring 95 minutes after FillTime and room enough, this adds one heart
// and moves FillTime on by 30 minutes; BeginHeart then finds 65 minutes, adds two more and keeps 5
// towards the next.
void RefillHeartCallback(OfflineGame& game) {
  HeartMessage& heart = *game.player->Heart();
  Hearts::AddHeart(game, 1);
  // A phone may have slept through several intervals.
  heart.SetFillTime(std::min(heart.FillTime() + Interval(), TimeUtility::Now()));
  Hearts::BeginHeart(game);
  game.Sync(Doc::Player);
  game.Save(Doc::Player);
}

// Back-dates FillTime by the part of the interval already served: 5 minutes of 30 leave an alarm
// of 25.
void StartRefillHeartTask(OfflineGame& game, TimeSpan elapsed = {}) {
  game.player->Heart()->SetFillTime(TimeUtility::Now() - elapsed);
  // One refill at a time: a second alarm would hand out every heart twice.
  if (game.heartRefillTask.IsPending()) return Log::Error("Task is already started");
  game.heartRefillTask.Start(Interval() - elapsed, {&game, [&game] { RefillHeartCallback(game); }});
}

HeartResult SpendHearts(OfflineGame& game, int amount) {
  const HeartMessage& heart = *game.player->Heart();
  if (amount <= 0) return HeartResult::InvalidAmount;
  if (amount > heart.Amount()) return HeartResult::NotEnoughHeart;
  Hearts::AddHeart(game, -amount);
  // An alarm already pending keeps its progress. Hearts above the capacity start none: 12 of 10
  // less 1 is still full.
  if (!IsHeartFull(heart) && !game.heartRefillTask.IsPending()) StartRefillHeartTask(game);
  game.Commit({Doc::Player});
  return HeartResult::Success;
}

}  // namespace

// Stops at zero but not at the capacity; BeginHeart limits its own share.
void Hearts::AddHeart(OfflineGame& game, int amount) {
  HeartMessage& heart = *game.player->Heart();
  heart.SetAmount(std::max(heart.Amount() + amount, 0));
}

void Hearts::BeginHeart(OfflineGame& game) {
  const HeartMessage& heart = *game.player->Heart();
  game.heartRefillTask.Stop();
  if (IsHeartFull(heart)) return;
  const double elapsed = SinceFill(heart).TotalSeconds();
  const double interval = Interval().TotalSeconds();
  // The lower bound keeps a clock that was set back from taking hearts away.
  AddHeart(game, std::clamp(Truncate(elapsed / interval), 0, heart.Capacity() - heart.Amount()));
  if (!IsHeartFull(heart)) StartRefillHeartTask(game, TimeSpan::FromSeconds(Truncate(std::fmod(elapsed, interval))));
}

void rules::UseHeart(OfflineGame& game, int amount) { Facade().ReplyUseHeartEvent.Raise(SpendHearts(game, amount)); }

void rules::BuyHeart(OfflineGame& game, TextArg itemID) {
  const auto row = Tables().GetHeartItemData(itemID);
  if (!row) return Facade().ReplyBuyHeartEvent.Raise(HeartResult::InvalidItemID);
  const auto extra = row->Extra.empty() ? nullptr : Tables().GetHeartItemData(row->Extra);
  Hearts::AddHeart(game, row->Amount + (extra ? extra->Amount : 0));
  game.Commit({Doc::Player});
  Facade().ReplyBuyHeartEvent.Raise(HeartResult::Success);
}

void rules::GetHeartRefillCountdown(OfflineGame& game) {
  const HeartMessage& heart = *game.player->Heart();
  // Overdue hearts are handed out first, or the remaining time below would be negative.
  if (!IsHeartFull(heart) && SinceFill(heart) > Interval()) {
    Hearts::BeginHeart(game);
    game.Commit({Doc::Player});
  }
  const bool refilling = !IsHeartFull(heart);
  Facade().ReplyHeartRefillCountdownEvent.Raise(refilling, refilling ? Interval() - SinceFill(heart) : TimeSpan());
}

}  // namespace server
