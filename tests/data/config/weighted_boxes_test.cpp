/*
 * Checks that three kinds of weighted box draw by one rule: the draw falls into the share of
 * exactly one entry, and a draw equal to the total weight finds none. The boxes get equal entries,
 * so a single list of expected ids serves them all.
 */
#include "data/config/weighted_boxes.h"

#include <gmock/gmock.h>

namespace data {
namespace {

/// Entries of weights 1, 3 and 6, named by their place, for each kind of box.
template <class Entry>
std::vector<Entry> Weighted() {
  std::vector<Entry> entries(3);
  const int weights[] = {1, 3, 6};
  for (int i = 0; i < 3; ++i) entries[i].Weight = weights[i];
  for (int i = 0; i < 3; ++i) entries[i].ItemID = std::string(1, static_cast<char>('a' + i));
  return entries;
}

// Serves the box whose DrawItem takes only the draw; the other two also need the flag for the
// special list.
template <class Box>
std::string Drawn(const Box& box, int frequency) {
  const auto entry = box.DrawItem(frequency);
  return entry ? entry->ItemID : "none";
}

TEST(WeightedBoxTest, EachBoxDrawsTheEntryWhoseShareOfTheWeightHoldsTheDraw) {
  const Gachabox gacha(Weighted<GachaboxEntry>(), {}, {});
  const TimeGachabox timed(Weighted<TimeGachaboxEntry>(), Weighted<TimeGachaboxEntry>(), {});
  const QuestionGachabox quiz(Weighted<QuestionItemData>());
  EXPECT_EQ(gacha.TotalWeight(), 10);
  EXPECT_EQ(timed.SpecialTotalWeight(), 10);
  EXPECT_EQ(quiz.TotalWeight(), 10);
  // The shares are 0 for a, 1 to 3 for b and 4 to 9 for c, so the draws test both edges of each.
  for (const auto& [frequency, expected] :
       std::vector<std::pair<int, std::string>>{{0, "a"}, {1, "b"}, {3, "b"}, {4, "c"}, {9, "c"}, {10, "none"}}) {
    const auto fromGacha = gacha.DrawItem(frequency, false);
    EXPECT_EQ(fromGacha ? fromGacha->ItemID : "none", expected) << frequency;
    const auto fromTimed = timed.DrawItem(frequency, true);
    EXPECT_EQ(fromTimed ? fromTimed->ItemID : "none", expected) << frequency;
    EXPECT_EQ(Drawn(quiz, frequency), expected) << frequency;
  }
  EXPECT_FALSE(Gachabox(Weighted<GachaboxEntry>(), {}, {}).DrawItem(0, true)) << "an empty special list";
}

}  // namespace
}  // namespace data
