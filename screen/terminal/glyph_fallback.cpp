#include "screen/terminal/glyph_fallback.h"

#include <string_view>

namespace kesp {
namespace {

// The line-drawing letters of the box characters B3h-DAh (single and double
// lines alike: the line-drawing set has single lines only).
constexpr std::string_view kBoxLetters = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
constexpr std::uint8_t kFirstBox = 0xB3;

// The other characters that the line-drawing set has.
struct Symbol {
  std::uint8_t ch;
  char letter;
};
constexpr Symbol kSymbols[] = {
    {0x04, '`'}, {0x07, '~'}, {0x10, '+'}, {0x11, ','}, {0x18, '-'}, {0x19, '.'}, {0x1A, '+'},
    {0x1B, ','}, {0x1E, '-'}, {0x1F, '.'}, {0x9C, '}'}, {0xB0, 'h'}, {0xB1, 'a'}, {0xB2, 'a'},
    {0xDB, '0'}, {0xE3, '{'}, {0xF1, 'g'}, {0xF2, 'z'}, {0xF3, 'y'}, {0xF8, 'f'}, {0xF9, '~'},
    {0xFA, '~'},
};

// Plain ASCII for the rest of 0-31 and 128-255 (a '+' where the box characters are).
constexpr std::string_view kAsciiLow = " oo****.ooomfdd*><|!PS_|^v><L-^v";
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###+++++++++++++"
    "++++++++++++++++"
    "+++++++++++#####"
    "aBGpSsutFTOd8fen"
    "=+><()/~o..vn2# ";
// The line-drawing letters and their ASCII stand-ins: corners and junctions
// '+', lines '-' and '|', the symbols a look-alike.
constexpr std::string_view kLineDrawingLetters = "jklmntuvwqxoprs`afg~,+.-h0yz{|}i";
constexpr std::string_view kLineDrawingAscii = "+++++++++-|----+:'#o<>v^##<>*!f#";
static_assert(kLineDrawingLetters.size() == kLineDrawingAscii.size());

static_assert(kBoxLetters.size() == 0xDA - kFirstBox + 1 && kAsciiLow.size() == 32 && kAsciiHigh.size() == 128);

}  // namespace

GlyphFallback FallbackOf(std::uint8_t ch) {
  if (ch >= 32 && ch < 127) return {false, static_cast<char>(ch)};
  if (ch >= kFirstBox && ch < kFirstBox + kBoxLetters.size()) return {true, kBoxLetters[ch - kFirstBox]};
  for (const Symbol& symbol : kSymbols) {
    if (symbol.ch == ch) return {true, symbol.letter};
  }
  return {false, ch < 32 ? kAsciiLow[ch] : ch == 127 ? '^' : kAsciiHigh[ch - 128]};
}

char AsciiOfLineDrawing(char letter) {
  const std::size_t at = kLineDrawingLetters.find(letter);
  return at < kLineDrawingAscii.size() ? kLineDrawingAscii[at] : '+';
}

}  // namespace kesp
