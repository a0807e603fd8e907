#pragma once

#include <optional>
#include <vector>

#include "data/config/rows/gift_rows.h"

namespace data {

/// Fills each entry's `TotalWeight` with the weights up to and including its own, and gives the sum.
template <class Entry>
int SumWeights(std::vector<Entry>& entries) {
  int total = 0;
  for (Entry& entry : entries) {
    total += entry.Weight;
    entry.TotalWeight = total;
  }
  return total;
}

/// The first entry whose running weight passes `frequency`, a draw from 0 to below the total weight; none past it.
template <class Entry>
std::optional<Entry> DrawByWeight(const std::vector<Entry>& entries, int frequency) {
  for (const Entry& entry : entries) {
    if (entry.TotalWeight > frequency) return entry;
  }
  return std::nullopt;
}

/// A box whose entries are drawn by weight, from its normal list or from its special one.
template <class Entry, class BoxConfig>
class WeightedBox {
 public:
  WeightedBox(std::vector<Entry> entries, std::vector<Entry> specialEntries, BoxConfig config)
      : entryList(std::move(entries)),
        totalWeight(SumWeights(entryList)),
        config(std::move(config)),
        specialEntryList(std::move(specialEntries)),
        specialTotalWeight(SumWeights(specialEntryList)) {}

  const BoxConfig& Config() const { return config; }
  const std::vector<Entry>& EntryList() const { return entryList; }
  int TotalWeight() const { return totalWeight; }
  const std::vector<Entry>& SpecialEntryList() const { return specialEntryList; }
  int SpecialTotalWeight() const { return specialTotalWeight; }

  /// `frequency` is a draw from 0 to below the list's total weight.
  std::optional<Entry> DrawItem(int frequency, bool isSpecial) const {
    return DrawByWeight(isSpecial ? specialEntryList : entryList, frequency);
  }

 private:
  std::vector<Entry> entryList;
  int totalWeight;
  BoxConfig config;
  std::vector<Entry> specialEntryList;
  int specialTotalWeight;
};

/// The chests of the hub.
class Gachabox : public WeightedBox<GachaboxEntry, GachaboxConfig> {
 public:
  using WeightedBox::WeightedBox;
};

}  // namespace data
