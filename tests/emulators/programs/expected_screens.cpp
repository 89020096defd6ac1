// The screens the emulator run walks through and what each must show, from
// the package run on the headless console with the same keys:
//
//   build/bin/expected_screens eight|sixteen > screens.json
//
// For each screen of the walk: its name, the keys that lead to it from the
// screen before (as X keysym names, which xdotool types), and every cell as
// the terminal is to show it on a terminal of eight or sixteen colours (the
// glyph, the ANSI foreground and background, bold, blink), or that the run
// has ended. Also the ANSI colours as the PC shows them, for a terminal
// whose palette the package has set to the PC's.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_names.h"
#include "screen/pc_colours.h"
#include "screen/pc_keys.h"
#include "screen/terminal/cell_style.h"
#include "tests/support/headless_run.h"
#include "tests/support/cells_text.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

using keys::Down;
using keys::End;
using keys::Enter;
using keys::Esc;
constexpr Key kSpace = Key::Char(' ');

// The walk: each screen, the keys from the one before. It starts at the
// tutorial's title screen, goes through the tutorial to the shell's main
// menu, opens a help window and an estimate's screens, each left by Esc,
// and leaves by the hot key X (Exit) back to the tutorial and its last
// entry, RETURN TO DOS. Esc is the last key of a screen, so that no key
// follows it before its screen shows: one that came within the Esc delay
// would make it Alt with that key.
struct Screen {
  std::string_view name;
  std::vector<Key> keys;
};
const std::vector<Screen> kWalk = {
    {"title", {}},
    {"main menu after Down", {Enter, Down, Enter, kSpace, Down}},
    {"help window", {Key::Char('h')}},
    {"estimate header", {kSpace, Key::Char('e'), Enter}},
    {"estimate screen after Esc", {Esc}},
    {"cost item sections after Esc", {Esc}},
    {"cost items after Esc", {Esc}},
    {"estimate menu after Esc", {Esc}},
    {"tutorial", {Key::Char('x')}},
    {"end of the run", {End, Enter}},
};

// X's names of the keys the PC key table names otherwise.
struct XName {
  std::string_view table, x;
};
constexpr XName kXNames[] = {
    {"ArrowUp", "Up"},  {"ArrowDown", "Down"}, {"ArrowLeft", "Left"},   {"ArrowRight", "Right"},
    {"PageUp", "Prior"}, {"PageDown", "Next"}, {"Enter", "Return"}, {"Backspace", "BackSpace"},
};

std::string XKeyName(Key key) {
  if (key == kSpace) return "space";
  for (const NamedKey& named : kNamedKeys) {
    if (named.codes.plain != key) continue;
    for (const XName& name : kXNames)
      if (name.table == named.name) return std::string(name.x);
    return std::string(named.name);
  }
  if (!key.IsExtended() && key.ch > ' ' && key.ch < 0x7f) return std::string(1, static_cast<char>(key.ch));
  throw std::invalid_argument("no X name for " + Describe(key));
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string Colour(const Rgb& rgb) {
  char text[10];
  std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", rgb.red, rgb.green, rgb.blue);
  return text;
}

// A cell: [glyph, foreground, background, bold, blink].
std::string CellJson(Cell cell, Palette palette) {
  const CellStyle style = StyleOf(CellAttr(cell), palette);
  return "[" + Quoted(GlyphUtf8(CellChar(cell))) + "," + std::to_string(style.foreground) + "," +
         std::to_string(style.background) + "," + (style.bold ? "1" : "0") + "," + (style.blink ? "1" : "0") + "]";
}

std::string ScreenJson(const Screen& screen, const std::vector<Key>& walked, Palette palette) {
  TempDir folder;
  WriteShippedControlFile();
  HeadlessRun run;
  for (const Key key : walked) run.backend.Script(key);
  const bool ended = run.Run(programs::KESPTEXT);
  std::string json = "{\"name\":" + Quoted(screen.name) + ",\"keys\":[";
  for (std::size_t i = 0; i < screen.keys.size(); ++i) json += (i ? "," : "") + Quoted(XKeyName(screen.keys[i]));
  json += "],\"ended\":" + std::string(ended ? "true" : "false");
  if (ended) return json + "}";
  const Console& console = run.console;
  json += ",\"cursor\":" + (console.CursorShown() ? "[" + std::to_string(console.CursorRow()) + "," +
                                                        std::to_string(console.CursorColumn()) + "]"
                                                  : std::string("null"));
  json += ",\"cells\":[";
  for (int row = 1; row <= kScreenRows; ++row) {
    json += row > 1 ? ",\n[" : "\n[";
    for (int col = 1; col <= kScreenColumns; ++col) json += (col > 1 ? "," : "") + CellJson(console.At(row, col), palette);
    json += "]";
  }
  return json + "]}";
}

// The PC's colours by the ANSI number the package gives each.
std::string PcPaletteJson() {
  Rgb byAnsi[16];
  for (int pc = 0; pc < 16; ++pc) byAnsi[AnsiColour(pc, Palette::kSixteenColours)] = kPcColours[static_cast<std::size_t>(pc)];
  std::string json = "[";
  for (int ansi = 0; ansi < 16; ++ansi) json += (ansi ? "," : "") + Colour(byAnsi[ansi]);
  return json + "]";
}

}  // namespace
}  // namespace kesp::test

int main(int argc, char** argv) {
  using namespace kesp::test;
  const std::string_view colours = argc == 2 ? argv[1] : "";
  if (colours != "eight" && colours != "sixteen") {
    std::fputs("usage: expected_screens eight|sixteen\n", stderr);
    return 2;
  }
  const kesp::Palette palette = colours == "eight" ? kesp::Palette::kEightColours : kesp::Palette::kSixteenColours;
  std::string json = "{\"pc_palette\":" + PcPaletteJson() + ",\n\"screens\":[";
  std::vector<kesp::Key> walked;
  for (const Screen& screen : kWalk) {
    walked.insert(walked.end(), screen.keys.begin(), screen.keys.end());
    json += (&screen == &kWalk.front() ? "\n" : ",\n") + ScreenJson(screen, walked, palette);
  }
  std::cout << json << "]}\n";
  return 0;
}
