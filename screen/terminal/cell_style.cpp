#include "screen/terminal/cell_style.h"

#include "screen/attribute_look.h"

namespace kesp {

int AnsiColour(int pcColour, Palette palette) {
  // The PC's colour bits are blue, green, red; ANSI's are red, green, blue.
  static constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int bright = (pcColour & 8) && palette == Palette::kSixteenColours ? 8 : 0;
  return kAnsiOfPc[pcColour & 7] + bright;
}

CellStyle StyleOf(std::uint8_t attribute, Palette palette) {
  CellStyle style;
  if (palette == Palette::kMonochrome) {
    // The terminal's own colours, in the monochrome display's renditions.
    const AttributeLook look = MonochromeLook(attribute);
    style.bold = look.bold;
    style.blink = look.blink;
    style.reverse = look.reverse;
    style.underline = look.underline;
    style.invisible = look.invisible;
    return style;
  }
  const AttributeLook look = ColourLook(attribute);
  style.foreground = AnsiColour(look.foreground, palette);
  style.background = AnsiColour(look.background, palette);
  style.bold = (look.foreground & 8) && palette == Palette::kEightColours;
  style.blink = look.blink;
  return style;
}

}  // namespace kesp
