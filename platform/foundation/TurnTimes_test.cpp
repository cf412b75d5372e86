/*
 * Feeds TurnTimes a hundred known turns and checks three things: an empty histogram reports 0,
 * percentiles read the upper edge of their 0.1 ms step, and a turn beyond one second is reported
 * at its exact length.
 */
#include "platform/foundation/TurnTimes.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

using std::chrono::microseconds;

TEST(TurnTimes, PercentilesComeFromTheHistogramAndTheLongestIsExact) {
  TurnTimes times;
  EXPECT_EQ(times.percentileMilliseconds(0.95), 0);
  // 90 turns of 0.25 ms, 9 of 3.05 ms, one of 2.5 s (beyond the histogram).
  for (int i = 0; i < 90; ++i) times.add(microseconds(250));
  for (int i = 0; i < 9; ++i) times.add(microseconds(3050));
  times.add(microseconds(2'500'000));
  EXPECT_EQ(times.count(), 100u);
  EXPECT_NEAR(times.percentileMilliseconds(0.5), 0.3, 1e-9);
  // 3.05 ms truncates to step 30, whose upper edge is 3.1 ms, and by that step the running count
  // is 99 of 100.
  EXPECT_NEAR(times.percentileMilliseconds(0.95), 3.1, 1e-9);
  EXPECT_NEAR(times.percentileMilliseconds(0.99), 3.1, 1e-9);
  // A share of 1.0 needs all 100 turns, reached only in the open-ended last step, so the exact
  // longest is returned.
  EXPECT_NEAR(times.percentileMilliseconds(1.0), 2500, 1e-9);
  EXPECT_NEAR(times.longestMilliseconds(), 2500, 1e-9);
  EXPECT_EQ(times.summary(),
            "Main queue turns: 100, median 0.3 ms, 95th percentile 3.1 ms, 99th 3.1 ms, longest "
            "2500.0 ms");
}

}  // namespace
}  // namespace platform
