#include "screen/terminal/cell_style.h"

namespace kesp {

int AnsiColour(int pcColour, Palette palette) {
  // The PC's colour bits are blue, green, red; ANSI's are red, green, blue.
  static constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int bright = (pcColour & 8) && palette == Palette::kSixteenColours ? 8 : 0;
  return kAnsiOfPc[pcColour & 7] + bright;
}

CellStyle StyleOf(std::uint8_t attribute, Palette palette) {
  CellStyle style;
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  style.blink = (attribute & 0x80) != 0;
  if (palette != Palette::kMonochrome) {
    style.foreground = AnsiColour(foreground, palette);
    style.background = AnsiColour(background, palette);
    style.bold = (foreground & 8) && palette == Palette::kEightColours;
    return style;
  }
  style.bold = (foreground & 8) != 0;
  if ((attribute & 0x77) == 0) {
    style.invisible = true;
  } else if ((attribute & 0x77) == 0x70) {
    style.reverse = true;
  } else {
    style.underline = (foreground & 7) == 1;
  }
  return style;
}

}  // namespace kesp
