#pragma once
// How a code page 437 character shows on a terminal without UTF-8.
#include <cstdint>

namespace kesp {

struct GlyphFallback {
  bool lineDrawing;  // `ch` is a letter of the terminal's line-drawing (ACS) set
  char ch;           // else plain ASCII
};

GlyphFallback FallbackOf(std::uint8_t ch);

// The plain ASCII stand-in for a letter of the line-drawing set, for a
// terminal whose set lacks it.
char AsciiOfLineDrawing(char letter);

}  // namespace kesp
