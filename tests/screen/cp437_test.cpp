#include "screen/cp437.h"

#include <gtest/gtest.h>

#include "screen/terminal/glyph_fallback.h"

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
  for (int ch = 1; ch < 256; ++ch) {
    const std::optional<std::uint8_t> back = UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
    ASSERT_TRUE(back.has_value()) << ch;
    EXPECT_EQ(*back, ch);
  }
  EXPECT_FALSE(UnicodeToCp437(U'€').has_value());
  EXPECT_FALSE(UnicodeToCp437(0x1F600).has_value());
}

// Without UTF-8, the boxes and arrows use the terminal's line-drawing set
// (which has single lines only) and the rest falls back to plain ASCII.
TEST(Cp437, FallsBackToLineDrawingAndAscii) {
  const struct {
    std::uint8_t ch;
    bool lineDrawing;
    char shown;
  } cases[] = {
      {201, true, 'l'},  {218, true, 'l'},  {187, true, 'k'},  {200, true, 'm'}, {188, true, 'j'},
      {205, true, 'q'},  {196, true, 'q'},  {186, true, 'x'},  {179, true, 'x'}, {197, true, 'n'},
      {204, true, 't'},  {185, true, 'u'},  {203, true, 'w'},  {202, true, 'v'}, {24, true, '-'},
      {25, true, '.'},   {219, true, '0'},  {'A', false, 'A'}, {130, false, 'e'}, {0, false, ' '},
      {225, false, 'B'}, {255, false, ' '}, {220, false, '#'},
  };
  for (const auto& c : cases) {
    const GlyphFallback fallback = FallbackOf(c.ch);
    EXPECT_EQ(fallback.lineDrawing, c.lineDrawing) << int(c.ch);
    EXPECT_EQ(fallback.ch, c.shown) << int(c.ch);
  }
  for (int ch = 0; ch < 256; ++ch) {
    const GlyphFallback fallback = FallbackOf(static_cast<std::uint8_t>(ch));
    EXPECT_TRUE(fallback.ch >= 32 && fallback.ch < 127) << ch;  // never a control byte or 8-bit garbage
  }
}

}  // namespace
}  // namespace kesp
