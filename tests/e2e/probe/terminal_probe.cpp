// A small program for the end-to-end tests of the real terminal: it draws
// glyphs and colour samples at known cells, then shows each key it gets as
// "key N: ch,scan" and each pointer event as "pointer N: left press at
// row,column" (the console's cell) until q ends it.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>

#include "screen/console.h"
#include "screen/terminal/terminal_backend.h"
#include "screen/terminal/terminal_gone.h"

namespace {

using kesp::Console;
using kesp::MakeCell;

struct Sample {
  int row, col;
  std::uint8_t ch, attribute;
};

// A double frame with the two arrows inside, yellow on blue; the last cell of
// the screen; and the attribute samples the tests read back.
constexpr Sample kSamples[] = {
    {1, 1, 201, 0x1E}, {1, 2, 205, 0x1E}, {1, 3, 205, 0x1E}, {1, 4, 205, 0x1E}, {1, 5, 187, 0x1E},
    {2, 1, 186, 0x1E}, {2, 2, ' ', 0x1E}, {2, 3, 24, 0x1E},  {2, 4, 25, 0x1E},  {2, 5, 186, 0x1E},
    {3, 1, 200, 0x1E}, {3, 2, 205, 0x1E}, {3, 3, 205, 0x1E}, {3, 4, 205, 0x1E}, {3, 5, 188, 0x1E},
    {7, 1, 'B', 0x8F},                                                   // blinking bright white
    {8, 1, 'R', 0x70}, {8, 2, 'U', 0x01}, {8, 3, 'H', 0x0F}, {8, 4, 'I', 0x00},  // monochrome samples
    {25, 80, 'Z', 0x07},
};
constexpr int kForegroundRow = 5;  // "0123456789ABCDEF", foreground n on black
constexpr int kBackgroundRow = 6;  // "01234567", white on background n
constexpr int kKeyRow = 12;
constexpr std::size_t kLineWidth = 40;  // what a shorter line after a longer one blanks out
constexpr int kBorder = 3;

void Draw(Console& console) {
  console.SetColours(7, 0, kBorder);
  console.ClearScreen();
  for (const Sample& sample : kSamples) console.Put(sample.row, sample.col, MakeCell(sample.ch, sample.attribute));
  const std::string digits = "0123456789ABCDEF";
  for (int colour = 0; colour < 16; ++colour) {
    console.Put(kForegroundRow, colour + 1, MakeCell(digits[colour], static_cast<std::uint8_t>(colour)));
  }
  for (int colour = 0; colour < 8; ++colour) {
    console.Put(kBackgroundRow, colour + 1, MakeCell(digits[colour], static_cast<std::uint8_t>(colour << 4 | 7)));
  }
  console.Locate(10, 1);
  console.Print("ready");
}

}  // namespace

int main() {
  const kesp::OpenedDisplay terminal = kesp::OpenTerminal();
  if (!terminal.display) {
    std::cerr << "terminal_probe: " << terminal.whyNot << '\n';
    return 2;
  }
  try {
    Console console(*terminal.display);
    Draw(console);
    for (int count = 1;; ++count) {
      const kesp::Input input = console.WaitInput();
      const auto* key = std::get_if<kesp::Key>(&input);
      if (key && key->IsChar('q')) break;
      const std::string shown =
          key ? "key " + std::to_string(count) + ": " + std::to_string(key->ch) + "," + std::to_string(key->scan) + "    "
              : "pointer " + std::to_string(count) + ": " + kesp::Describe(input);
      console.Locate(kKeyRow, 1);
      console.Print(shown + std::string(kLineWidth - std::min(shown.size(), kLineWidth), ' '));
    }
  } catch (const kesp::TerminalGone&) {
    return 3;
  }
  return 0;
}
