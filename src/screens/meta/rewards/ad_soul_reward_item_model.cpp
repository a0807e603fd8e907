/*
 * Tracks which of the day's soul rewards comes next and when it may be taken. The constructor sets
 * up a fresh day through Reset, then lays the stored record over it and lets Refresh keep it or
 * discard it as an earlier day's. While the state is Await, Step updates the countdown from
 * lastFetchTime and turns the state to CanFetch. OnFetch pays out, moves nextIndex on and stores
 * the new progress.
 */
#include "screens/meta/rewards/ad_soul_reward_item_model.h"

#include <fmt/format.h>

#include "data/texts/localization.h"
#include "engine/core/json.h"
#include "engine/reflect/serialize.h"
#include "engine/system/preferences.h"
#include "foundation/binding/model/command.h"
#include "foundation/time/time_utility.h"
#include "server/local_server_service.h"
#include "shell/hints/toast_view_model.h"

namespace screens {

using T = ADSoulRewardItemModel;

REGISTER_TYPE(ADSoulRewardItemModel, BindableObject);

void T::ADSoulReward::Describe(Type<ADSoulReward>& type) {
  type.Fields<&ADSoulReward::waitTime, &ADSoulReward::soul>();
}

void T::SaveADSoulReward::Describe(Type<SaveADSoulReward>& type) {
  type.Fields<&SaveADSoulReward::index, &SaveADSoulReward::lastFetchTime, &SaveADSoulReward::lastFetchDay>();
}

void T::Describe(Type<ADSoulRewardItemModel>& type) {
  type.Getters<&T::RemainNumber, &T::RewardSoul, &T::RewardState, &T::CountDownTime>();
  DeclareCommand<&T::OnFetch>(type, "OnFetch");
}

ADSoulRewardItemModel::ADSoulRewardItemModel(std::vector<ADSoulReward> rewardList) : rewards(std::move(rewardList)) {
  // Supplies the start-of-day values, which stay in force when no record is stored.
  Reset();
  if (!Preferences::Has(kPreferenceKey)) return;
  SaveADSoulReward record;
  ReadJson(record, Json::Parse(Preferences::GetText(kPreferenceKey)));
  saved = record;
  lastFetchTime = record.lastFetchTime;
  nextIndex = record.index;
  lastFetchDay = record.lastFetchDay;
  // The index counts the rewards already taken: with 5 rewards and index 2, 3 remain and
  // rewards[2] is next. This relies on Reset having just set the full count.
  remainNumber -= record.index;
  Refresh();
}

void ADSoulRewardItemModel::Reset() {
  const DateTime today = TimeUtility::Now().Date();
  remainNumber = static_cast<int>(rewards.size());
  rewardSoul = rewards.empty() ? 0 : rewards.front().soul;
  lastFetchTime = today;
  nextIndex = 0;
  saved = SaveADSoulReward{0, today, today};
  // The first wait runs from midnight: with a waitTime of 300, 00:03 gives Await with 120 seconds
  // to go, and 00:10 gives CanFetch.
  const bool waited = !rewards.empty() && (TimeUtility::Now() - today).TotalSeconds() >= rewards.front().waitTime;
  SetRewardState(waited ? ADSoulRewardState::CanFetch : ADSoulRewardState::Await);
  NotifyPropertyChanged(PropertyName::All());
}

void ADSoulRewardItemModel::Refresh() {
  if (rewards.empty()) return;
  const DateTime today = TimeUtility::Now().Date();
  if (!saved || TimeUtility::DaysSpan(lastFetchDay, today) >= 1) {
    // Also undoes the constructor's subtraction from remainNumber, so the new day has its full
    // count.
    Reset();
    Preferences::Remove(kPreferenceKey);
    return;
  }
  if (nextIndex < static_cast<int>(rewards.size())) {
    const ADSoulReward& next = rewards[nextIndex];
    SetProperty(rewardSoul, next.soul, "RewardSoul");
    SetRewardState(SecondsSinceLastFetch() >= next.waitTime ? ADSoulRewardState::CanFetch : ADSoulRewardState::Await);
  } else {
    // The last amount stays on show; back() is valid because an empty list has returned above.
    SetRewardState(ADSoulRewardState::RewardOver);
    SetProperty(rewardSoul, rewards.back().soul, "RewardSoul");
  }
}

void ADSoulRewardItemModel::Step() {
  // rewardState holds the enum's name as text, hence the comparison by name. The index check also
  // stops an empty list, which Reset leaves in Await.
  if (rewardState != EnumName(ADSoulRewardState::Await) || nextIndex >= static_cast<int>(rewards.size())) return;
  const double left = rewards[nextIndex].waitTime - SecondsSinceLastFetch();
  const int seconds = Round(left);
  // With 125 seconds left this reads "02:05".
  SetProperty(countDownTime, fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60), "CountDownTime");
  if (left < 0) SetRewardState(ADSoulRewardState::CanFetch);
}

void ADSoulRewardItemModel::OnFetch() {
  server::LocalServerService& local = server::LocalServerService::Instance();
  // Pays before rewardSoul is changed to the next reward's amount below.
  local.AddSoul(rewardSoul);
  local.SavePlayer();
  local.SyncPlayer();
  shell::ShowToast(data::Localize("SoulReward.Claimed"));
  ++nextIndex;
  SetProperty(remainNumber, remainNumber - 1, "RemainNumber");
  if (nextIndex < static_cast<int>(rewards.size())) {
    SetRewardState(ADSoulRewardState::Await);
    SetProperty(rewardSoul, rewards[nextIndex].soul, "RewardSoul");
  } else {
    SetRewardState(ADSoulRewardState::RewardOver);
  }
  const DateTime now = TimeUtility::Now();
  // The next wait counts from this moment, not from when the reward became ready.
  lastFetchTime = now;
  lastFetchDay = now.Date();
  saved = SaveADSoulReward{nextIndex, now, lastFetchDay};
  Preferences::SetText(kPreferenceKey, WriteJson(*saved).Dump());
  Preferences::Save();
}

void ADSoulRewardItemModel::SetRewardState(ADSoulRewardState state) {
  SetProperty(rewardState, std::string(EnumName(state)), "RewardState");
}

double ADSoulRewardItemModel::SecondsSinceLastFetch() const {
  return (TimeUtility::Now() - lastFetchTime).TotalSeconds();
}

}  // namespace screens
