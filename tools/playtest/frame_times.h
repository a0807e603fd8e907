#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace playtest {

/// How long the frames took, in milliseconds, kept as a histogram of microseconds so that a run of millions of frames
/// costs no more memory than a short one. Frames of 100 ms and more share one bin; the longest is kept exactly.
class FrameTimes {
 public:
  FrameTimes() : bins(kBins + 1) {}

  void Add(double milliseconds);
  int64_t Count() const { return count; }
  /// The time below which `percent` of the frames lie, to the microsecond; 100 gives the longest. Zero before any
  /// frame.
  double Percentile(double percent) const;

 private:
  static constexpr int kBins = 100'000;

  std::vector<uint32_t> bins;
  int64_t count = 0;
  double longest = 0;
};

}  // namespace playtest
