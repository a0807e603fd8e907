#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/gachabox.h"

namespace data {

/// A price that may be a fraction, such as a share of a box's price per unit of time.
struct FloatPayment {
  static void Describe(Type<FloatPayment>& type);

  CurrencyType Currency = CurrencyType::Gold;
  float Price = 0;
};

enum class TimeGachaboxType { FreeGachabox, CollectGachabox, PurchaseGachaboxA, PurchaseGachaboxB };

/// How a timed box is paid for and opened.
struct TimeGachaboxConfig {
  static void Describe(Type<TimeGachaboxConfig>& type);

  TimeGachaboxType type = TimeGachaboxType::FreeGachabox;
  bool isCountDown = false;
  TimeSpan countDown;
  FloatPayment unitPayment;
  Payment payment;
  /// Draws from the normal and from the special list at one opening.
  int normalRandom = 0;
  int specialRandom = 0;
};

struct TimeGachaboxEntry {
  static void Describe(Type<TimeGachaboxEntry>& type);

  int Weight = 0;
  data::ItemType ItemType = data::ItemType::None;
  std::string ItemID;
  int Amount = 0;
  int TotalWeight = 0;
};

/// A question drawn from a quiz box, with its answers and what a right one pays.
struct QuestionItemData {
  static void Describe(Type<QuestionItemData>& type);

  std::string ItemID;
  int Weight = 0;
  /// What it costs to be shown every answer's outcome.
  Payment GetAllPayment;
  std::string QuestionDescription;
  int RightAnswer = 0;
  std::vector<std::string> AnswerItems;
  std::vector<Reward> RewardItems;
  int TotalWeight = 0;
};

/// A box that opens on a timer or for a price, drawn by weight from a normal and a special list.
class TimeGachabox : public WeightedBox<TimeGachaboxEntry, TimeGachaboxConfig> {
 public:
  using WeightedBox::WeightedBox;
};

/// A box of questions drawn by weight.
class QuestionGachabox {
 public:
  explicit QuestionGachabox(std::vector<QuestionItemData> entries)
      : entryList(std::move(entries)), totalWeight(SumWeights(entryList)) {}

  const std::vector<QuestionItemData>& EntryList() const { return entryList; }
  int TotalWeight() const { return totalWeight; }

  std::optional<QuestionItemData> DrawItem(int frequency) const { return DrawByWeight(entryList, frequency); }

 private:
  std::vector<QuestionItemData> entryList;
  int totalWeight;
};

}  // namespace data
