#pragma once
// How a PC attribute byte shows on a terminal.
#include <cstdint>

namespace kesp {

// What the terminal can show: no colours, the eight ANSI colours (the bright
// PC colours then show as bold), or sixteen.
enum class Palette { kMonochrome, kEightColours, kSixteenColours };

struct CellStyle {
  int foreground = 7;  // ANSI colour numbers, 8-15 the bright ones
  int background = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool invisible = false;  // show a blank, as the monochrome display did
};

// The style of a cell: the attribute's colour look in ANSI colours, or its
// monochrome look (screen/attribute_look.h) in the terminal's own colours.
CellStyle StyleOf(std::uint8_t attribute, Palette palette);

// The ANSI colour of a PC colour 0-15 (PC 1 blue is ANSI 4, PC 4 red ANSI 1, ...).
int AnsiColour(int pcColour, Palette palette);

}  // namespace kesp
