#include "data/config/gachabox.h"

namespace data {
namespace {

int SumWeights(std::vector<GachaboxEntry>& entries) {
  int total = 0;
  for (GachaboxEntry& entry : entries) {
    total += entry.Weight;
    entry.TotalWeight = total;
  }
  return total;
}

}  // namespace

Gachabox::Gachabox(std::vector<GachaboxEntry> entries, std::vector<GachaboxEntry> specialEntries, GachaboxConfig config)
    : entryList(std::move(entries)),
      totalWeight(SumWeights(entryList)),
      config(std::move(config)),
      specialEntryList(std::move(specialEntries)),
      specialTotalWeight(SumWeights(specialEntryList)) {}

std::optional<GachaboxEntry> Gachabox::DrawItem(int frequency, bool isSpecial) const {
  for (const GachaboxEntry& entry : isSpecial ? specialEntryList : entryList) {
    if (entry.TotalWeight > frequency) return entry;
  }
  return std::nullopt;
}

}  // namespace data
