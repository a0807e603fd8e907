#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/binding/model/bindable.h"

namespace screens {

/// Soul handed out through the day, each reward after a wait of its own since the one before. The day's progress is
/// kept in the preference "AdSoulRewards", and a new day begins again at the first reward.
class ADSoulRewardItemModel : public BindableObject {
 public:
  struct ADSoulReward {
    static void Describe(Type<ADSoulReward>& type);
    int waitTime = 0;
    int soul = 0;
  };
  /// The preference's JSON form: its members by name.
  struct SaveADSoulReward {
    static void Describe(Type<SaveADSoulReward>& type);
    int index = 0;
    DateTime lastFetchTime;
    DateTime lastFetchDay;
  };
  enum class ADSoulRewardState { Await, CanFetch, RewardOver };

  static constexpr char kPreferenceKey[] = "AdSoulRewards";

  static void Describe(Type<ADSoulRewardItemModel>& type);

  explicit ADSoulRewardItemModel(std::vector<ADSoulReward> rewards);

  /// Counts down to the next reward; its host calls it every frame.
  void Step();

  int RemainNumber() const { return remainNumber; }
  int RewardSoul() const { return rewardSoul; }
  const std::string& RewardState() const { return rewardState; }
  const std::string& CountDownTime() const { return countDownTime; }

 private:
  void Reset();
  void Refresh();
  void OnFetch();
  void SetRewardState(ADSoulRewardState state);
  double SecondsSinceLastFetch() const;

  std::vector<ADSoulReward> rewards;
  int nextIndex = 0;
  DateTime lastFetchTime;
  DateTime lastFetchDay;
  std::optional<SaveADSoulReward> saved;
  int remainNumber = 0;
  int rewardSoul = 0;
  std::string rewardState;
  std::string countDownTime;
};

}  // namespace screens
