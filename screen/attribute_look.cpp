/*
 * Takes an attribute byte apart with masks and shifts; the result depends on the byte alone.
 */
#include "screen/attribute_look.h"

namespace kesp {
namespace {

constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kGrey = 7;
constexpr std::uint8_t kBrightWhite = 15;

}  // namespace

// For example, 9Eh gives foreground 14, background 1 and blink.
AttributeLook ColourLook(std::uint8_t attribute) {
  return {.foreground = static_cast<std::uint8_t>(attribute & 0x0F),
          .background = static_cast<std::uint8_t>((attribute >> 4) & 0x07),
          .blink = (attribute & 0x80) != 0};
}

AttributeLook MonochromeLook(std::uint8_t attribute) {
  AttributeLook look{.blink = (attribute & 0x80) != 0, .bold = (attribute & 0x08) != 0};
  // The mask leaves out bits 3 and 7, so bold and blink do not affect the choice: F0h is still
  // reverse and 88h still invisible.
  switch (attribute & 0x77) {
    case 0x00:
      look.invisible = true;
      look.foreground = kBlack;
      break;
    case 0x70:
      look.reverse = true;
      look.foreground = kBlack;
      look.background = kGrey;
      break;
    default:
      look.underline = (attribute & 0x07) == 1;
      look.foreground = look.bold ? kBrightWhite : kGrey;
      break;
  }
  return look;
}

}  // namespace kesp
