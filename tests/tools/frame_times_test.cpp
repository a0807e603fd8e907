/*
 * Compares the percentiles of a histogram of frame times with those of the same times kept in a
 * sorted list, and checks the long frames beyond its bins.
 */
#include "playtest/frame_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace playtest {
namespace {

TEST(FrameTimesTest, PercentilesAreThoseOfTheSortedTimesToTheMicrosecond) {
  EXPECT_EQ(FrameTimes().Percentile(99), 0);

  // The fixed seed makes a failure repeatable.
  std::mt19937 random(7);
  std::lognormal_distribution<double> spread(-1, 0.8);
  std::vector<double> times;
  FrameTimes histogram;
  for (int i = 0; i < 20'000; ++i) {
    times.push_back(spread(random));
    histogram.Add(times.back());
  }
  // Rare long frames, one of them past the last bin.
  for (const double slow : {40.0, 250.0}) {
    times.push_back(slow);
    histogram.Add(slow);
  }
  std::ranges::sort(times);
  EXPECT_EQ(histogram.Count(), std::ssize(times));
  for (const double percent : {0.0, 1.0, 50.0, 90.0, 99.0, 99.9}) {
    // Rounds down: for 99 percent of 20,002 times, 20,001 * 0.99 = 19,800.99 gives rank 19,800.
    const auto rank = static_cast<size_t>(static_cast<double>(times.size() - 1) * percent / 100);
    EXPECT_NEAR(histogram.Percentile(percent), times[rank], 0.0011) << percent;
  }
  EXPECT_EQ(histogram.Percentile(100), 250);
}

TEST(FrameTimesTest, AllInTheLastBinGiveTheLongest) {
  FrameTimes histogram;
  for (const double slow : {120.0, 130.5, 101.0}) histogram.Add(slow);
  // The middle time is 120, but times in the last bin are not told apart, so their longest stands
  // for them.
  EXPECT_EQ(histogram.Percentile(50), 130.5);
  EXPECT_EQ(histogram.Percentile(100), 130.5);
}

}  // namespace
}  // namespace playtest
