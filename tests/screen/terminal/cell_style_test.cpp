#include "screen/terminal/cell_style.h"

#include <gtest/gtest.h>

namespace kesp {
namespace {

TEST(CellStyle, MapsPcColoursToAnsi) {
  const struct {
    int attribute;
    Palette palette;
    int foreground, background;
    bool bold, blink;
  } cases[] = {
      {0x07, Palette::kSixteenColours, 7, 0, false, false},
      {0x1E, Palette::kSixteenColours, 11, 4, false, false},  // yellow on blue
      {0x41, Palette::kSixteenColours, 4, 1, false, false},   // blue on red
      {0x36, Palette::kSixteenColours, 3, 6, false, false},   // brown on cyan
      {0x25, Palette::kSixteenColours, 5, 2, false, false},   // magenta on green
      {0x7C, Palette::kSixteenColours, 9, 7, false, false},   // bright red on white
      {0x08, Palette::kSixteenColours, 8, 0, false, false},   // dark grey
      {0x9B, Palette::kSixteenColours, 14, 4, false, true},   // blinking bright cyan on blue
      {0x1E, Palette::kEightColours, 3, 4, true, false},      // bright as bold where there are eight
      {0xF4, Palette::kEightColours, 1, 7, false, true},
  };
  for (const auto& c : cases) {
    const CellStyle style = StyleOf(static_cast<std::uint8_t>(c.attribute), c.palette);
    EXPECT_EQ(style.foreground, c.foreground) << std::hex << c.attribute;
    EXPECT_EQ(style.background, c.background) << std::hex << c.attribute;
    EXPECT_EQ(style.bold, c.bold) << std::hex << c.attribute;
    EXPECT_EQ(style.blink, c.blink) << std::hex << c.attribute;
    EXPECT_FALSE(style.reverse || style.underline || style.invisible) << std::hex << c.attribute;
  }
  EXPECT_EQ(AnsiColour(9, Palette::kSixteenColours), 12);
  EXPECT_EQ(AnsiColour(9, Palette::kEightColours), 4);
}

}  // namespace
}  // namespace kesp
