#include "frame_times.h"

#include <algorithm>
#include <cmath>

namespace playtest {

void FrameTimes::Add(double milliseconds) {
  milliseconds = std::max(milliseconds, 0.0);
  const auto microseconds = static_cast<int64_t>(std::round(milliseconds * 1000));
  ++bins[std::min<int64_t>(microseconds, kBins)];
  ++count;
  longest = std::max(longest, milliseconds);
}

double FrameTimes::Percentile(double percent) const {
  if (count == 0) return 0;
  if (percent >= 100) return std::round(longest * 1000) / 1000;
  // The frame at this rank of the frames in order, as a sort of every time would give.
  const auto rank = static_cast<int64_t>(std::floor(static_cast<double>(count - 1) * percent / 100));
  int64_t seen = 0;
  for (int bin = 0; bin < kBins; ++bin) {
    seen += bins[bin];
    if (seen > rank) return bin / 1000.0;
  }
  return std::round(longest * 1000) / 1000;
}

}  // namespace playtest
