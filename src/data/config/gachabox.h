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

/// A box whose entries are drawn by weight.
class Gachabox {
 public:
  Gachabox(std::vector<GachaboxEntry> entries, std::vector<GachaboxEntry> specialEntries, GachaboxConfig config);

  const GachaboxConfig& Config() const { return config; }
  const std::vector<GachaboxEntry>& EntryList() const { return entryList; }
  int TotalWeight() const { return totalWeight; }
  const std::vector<GachaboxEntry>& SpecialEntryList() const { return specialEntryList; }
  int SpecialTotalWeight() const { return specialTotalWeight; }

  /// `frequency` is a draw from 0 to below the list's total weight.
  std::optional<GachaboxEntry> DrawItem(int frequency, bool isSpecial) const;

 private:
  std::vector<GachaboxEntry> entryList;
  int totalWeight;
  GachaboxConfig config;
  std::vector<GachaboxEntry> specialEntryList;
  int specialTotalWeight;
};

}  // namespace data
