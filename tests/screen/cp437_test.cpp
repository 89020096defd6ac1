/*
 * Checks the conversions between code page 437 and Unicode: a table of known glyphs pins one
 * direction, and a round trip then holds the other to it.
 */
#include "screen/cp437.h"

#include <gtest/gtest.h>

namespace kesp {
namespace {

TEST(Cp437, ShowsThePcGlyphs) {
  const struct {
    std::uint8_t ch;
    char32_t glyph;
  } cases[] = {
      {0, U' '},    {1, U'☺'},    {24, U'↑'},   {25, U'↓'},  {'A', U'A'}, {127, U'⌂'}, {130, U'é'},
      {176, U'░'},  {179, U'│'},  {186, U'║'},  {187, U'╗'}, {188, U'╝'}, {196, U'─'}, {200, U'╚'},
      {201, U'╔'},  {205, U'═'},  {218, U'┌'},  {219, U'█'}, {225, U'ß'}, {254, U'■'}, {255, U'\u00A0'},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp437ToUnicode(c.ch), c.glyph) << int(c.ch);
}

TEST(Cp437, EveryGlyphLeadsBackToItsCharacter) {
  // Starts at 1 because character 0 shows as a blank just as 32 does, and the way back can give
  // only one of them, here 32.
  for (int ch = 1; ch < 256; ++ch) {
    const std::optional<std::uint8_t> back = UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
    ASSERT_TRUE(back.has_value()) << ch;
    EXPECT_EQ(*back, ch);
  }
  EXPECT_FALSE(UnicodeToCp437(U'€').has_value());
  EXPECT_FALSE(UnicodeToCp437(0x1F600).has_value());
}

}  // namespace
}  // namespace kesp
