#pragma once
// How the PC's displays show an attribute byte, the same for the terminal
// and the browser: the colour display's look and the monochrome display's.
#include <cstdint>

namespace kesp {

// A look in two kinds of terms at once: renditions (bold, reverse, ...) for
// a display that has them, and PC colours for one that draws the cell in
// colours. The monochrome look's colours are its greys: grey on black,
// bright white when bold, black on light grey reversed (a bold face when
// bold, black having no brighter shade) and black on black invisible.
struct AttributeLook {
  std::uint8_t foreground = 7;  // PC colour 0-15
  std::uint8_t background = 0;  // PC colour 0-7
  bool blink = false;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
  bool invisible = false;  // only the background shows

  // Whether a display in PC colours shows the character in a bold face: where
  // bold cannot show as a brighter colour.
  constexpr bool BoldFace() const { return bold && reverse; }
};

// The colour display: bits 0-3 the foreground, 4-6 the background, 7 blink.
AttributeLook ColourLook(std::uint8_t attribute);

// The monochrome display: 70h reverse (with bit 3 and bit 7 as below), bit 3
// bold, bit 7 blink, foreground 1 underlined, and 00h, 08h, 80h and 88h
// invisible; any other background shows as black.
AttributeLook MonochromeLook(std::uint8_t attribute);

}  // namespace kesp
