#include "base/console_colours.h"

#include <gtest/gtest.h>

#include <limits>

namespace kesp {
namespace {

TEST(RoundWholeTest, HalvesGoToEven) {
  EXPECT_EQ(RoundWhole(0.5), 0);
  EXPECT_EQ(RoundWhole(1.5), 2);
  EXPECT_EQ(RoundWhole(2.4), 2);
}

// A value no int holds stops at the nearest end of the range instead of being converted.
TEST(RoundWholeTest, ValuesBeyondTheRangeOfIntStopAtItsEnds) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(RoundWhole(1e12), kMax);
  EXPECT_EQ(RoundWhole(-1e12), kMin);
  EXPECT_EQ(RoundWhole(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(RoundWhole(-std::numeric_limits<double>::infinity()), kMin);
  EXPECT_EQ(RoundWhole(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(RoundWhole(2147483646.6), kMax);
  EXPECT_EQ(RoundWhole(-2147483647.5), -2147483648);
}

}  // namespace
}  // namespace kesp
