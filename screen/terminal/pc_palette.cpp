#include "screen/terminal/pc_palette.h"

#include "screen/pc_colours.h"
#include "screen/terminal/cell_style.h"

namespace kesp {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string Hex(std::uint8_t value) { return {kHexDigits[value >> 4], kHexDigits[value & 15]}; }

std::string Osc4(int ansi, const std::string& spec) { return "\x1b]4;" + std::to_string(ansi) + ";" + spec + "\x1b\\"; }

// The PC colour that ANSI colour n shows: the mapping of PC colours to ANSI
// ones is its own inverse.
const Rgb& PcColourOfAnsi(int ansi) { return kPcColours[static_cast<std::size_t>(AnsiColour(ansi, Palette::kSixteenColours))]; }

// xterm shows colours that OSC 4 changed only once something follows them
// in the same write: a cursor saved and at once restored follows them and
// changes nothing.
constexpr std::string_view kShowTheChange = "\x1b" "7\x1b" "8";

std::string PcColours(PaletteForm form) {
  std::string bytes;
  for (int ansi = 0; ansi < 16; ++ansi) {
    const Rgb& rgb = PcColourOfAnsi(ansi);
    const std::string hex = form == PaletteForm::kOsc4 ? Hex(rgb.red) + "/" + Hex(rgb.green) + "/" + Hex(rgb.blue)
                                                       : Hex(rgb.red) + Hex(rgb.green) + Hex(rgb.blue);
    bytes += form == PaletteForm::kOsc4 ? Osc4(ansi, "rgb:" + hex) : "\x1b]P" + std::string(1, kHexDigits[ansi]) + hex;
  }
  return bytes + std::string(kShowTheChange);
}

}  // namespace

PaletteChange PaletteChangeByStack() { return {"\x1b[#P" + PcColours(PaletteForm::kOsc4), "\x1b[#Q"}; }

PaletteChange PaletteChangeByAnswers(const std::array<std::optional<AnsweredColour>, 16>& answered) {
  std::string undo;
  for (int ansi = 0; ansi < 16; ++ansi) {
    if (const auto& colour = answered[static_cast<std::size_t>(ansi)]) undo += Osc4(ansi, colour->spec);
  }
  return {PcColours(PaletteForm::kOsc4), undo};
}

PaletteChange PaletteChangeByReset(PaletteForm form) {
  return {PcColours(form), form == PaletteForm::kOsc4 ? "\x1b]104\x1b\\" : "\x1b]R"};
}

}  // namespace kesp
