/*
 * Builds a box from a normal and a special list of weighted entries, and draws one entry from the
 * list that the caller picks.
 */
#include "data/config/gachabox.h"

namespace data {

// The sums are taken from the stored lists, as the parameters are already moved from, so each list
// has to be initialised before its sum.
Gachabox::Gachabox(std::vector<GachaboxEntry> entries, std::vector<GachaboxEntry> specialEntries, GachaboxConfig config)
    : entryList(std::move(entries)),
      totalWeight(SumWeights(entryList)),
      config(std::move(config)),
      specialEntryList(std::move(specialEntries)),
      specialTotalWeight(SumWeights(specialEntryList)) {}

std::optional<GachaboxEntry> Gachabox::DrawItem(int frequency, bool isSpecial) const {
  // Weights 10, 30 and 60 run up to 10, 40 and 100: a draw of 9 gives the first entry, 10 the
  // second, and 100 none.
  return DrawByWeight(isSpecial ? specialEntryList : entryList, frequency);
}

}  // namespace data
