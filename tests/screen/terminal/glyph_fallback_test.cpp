#include "screen/terminal/glyph_fallback.h"

#include <gtest/gtest.h>

namespace kesp {
namespace {

// Without UTF-8, the boxes and arrows use the terminal's line-drawing set
// (which has single lines only) and the rest falls back to plain ASCII.
TEST(GlyphFallback, UsesTheLineDrawingSetAndAscii) {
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

// A terminal whose line-drawing set lacks a letter gets a look-alike.
TEST(GlyphFallback, EveryLineDrawingLetterHasAnAsciiStandIn) {
  const struct {
    char letter, ascii;
  } cases[] = {{'l', '+'}, {'n', '+'}, {'q', '-'}, {'x', '|'}, {'-', '^'}, {'.', 'v'}, {'0', '#'}, {'`', '+'}};
  for (const auto& c : cases) EXPECT_EQ(AsciiOfLineDrawing(c.letter), c.ascii) << c.letter;
  for (int ch = 0; ch < 256; ++ch) {
    const GlyphFallback fallback = FallbackOf(static_cast<std::uint8_t>(ch));
    if (!fallback.lineDrawing) continue;
    const char ascii = AsciiOfLineDrawing(fallback.ch);
    EXPECT_TRUE(ascii > 32 && ascii < 127) << ch;
  }
}

}  // namespace
}  // namespace kesp
