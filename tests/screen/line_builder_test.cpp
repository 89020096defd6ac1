/*
 * Pins the exact strings of the text layout helpers: builders that place texts at columns counted
 * from 1, and functions that fit, align or format a single value. The expected strings show where
 * each helper cuts, pads or leaves a text whole.
 */
#include "screen/line_builder.h"

#include <gtest/gtest.h>

#include <limits>

namespace kesp {
namespace {

TEST(LineBuilderTest, PlacesTextsAtColumnsWithBlanksBetweenAndLaterTextsOnTop) {
  LineBuilder line;
  // "abc" takes columns 5 to 7 and Q then replaces the b at 6; "yz" ends at 10, so it starts at 9
  // and column 8 stays blank.
  line.At(5, "abc").At(1, "x").EndingAt(10, "yz").At(6, "Q");
  EXPECT_EQ(line.Text(), "x   aQc yz");
  EXPECT_EQ(line.PaddedTo(12).Text(), "x   aQc yz  ");
  EXPECT_EQ(line.PaddedTo(3).Text(), "x   aQc yz  ");  // never shortened
}

TEST(BlockBuilderTest, EachTextGoesOnItsLineAndLinesWithoutTextStayEmpty) {
  BlockBuilder block(3);
  block.Place({{1, 3, "one"}, {3, 2, "three"}}).Place({1, 7, "more"});
  EXPECT_EQ(block.Lines(), (std::vector<std::string>{"  one more", "", " three"}));
}

TEST(FittedTest, CutsOrFillsToTheWidth) {
  EXPECT_EQ(Fitted("Fans", 8, '.'), "Fans....");
  EXPECT_EQ(Fitted("Building Inspection", 8), "Building");
  EXPECT_EQ(Fitted("exact", 5), "exact");
  EXPECT_EQ(Fitted("any", 0), "");
}

// With signBlank a value that is not negative has a blank where a minus would stand: 255 becomes
// four characters, and cutting to 3 drops that blank.
TEST(RightAlignedTest, BlanksInFrontAndTheChosenOverflow) {
  const struct {
    long long value;
    int width;
    Alignment alignment;
    std::string expected;
  } cases[] = {
      {61, 5, {}, "   61"},
      {12345, 3, {}, "12345"},  // kept whole
      {-7, 4, {}, "  -7"},
      {61, 3, {.signBlank = true}, " 61"},
      {-5, 3, {.signBlank = true}, " -5"},
      {0, 6, {.signBlank = true, .cutToWidth = true}, "     0"},
      {255, 3, {.signBlank = true, .cutToWidth = true}, "255"},     // the sign's blank cut off
      {123456, 3, {.signBlank = true, .cutToWidth = true}, "456"},  // only the last characters
  };
  for (const auto& c : cases) EXPECT_EQ(RightAligned(c.value, c.width, c.alignment), c.expected) << c.value;
}

TEST(FixedPointTest, ShowsEveryDecimalAndTheSignOfANegativeValue) {
  EXPECT_EQ(FixedPoint(33000, 2), "330.00");
  EXPECT_EQ(FixedPoint(5, 4), "0.0005");
  EXPECT_EQ(FixedPoint(0, 3), "0.000");
  EXPECT_EQ(FixedPoint(-5, 2), "-0.05");
  EXPECT_EQ(FixedPoint(-123456, 2), "-1234.56");
  // The magnitude of this value is one more than a long long can hold, so negating it in that type
  // would overflow.
  EXPECT_EQ(FixedPoint(std::numeric_limits<long long>::min(), 2), "-92233720368547758.08");
  EXPECT_EQ(FixedPoint(-42, 0), "-42");
}

}  // namespace
}  // namespace kesp
