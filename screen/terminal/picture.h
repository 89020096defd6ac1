#pragma once
// What the whole terminal is to show: the console's 80 x 25 cells in the
// middle, the border colour all around them, and the cursor; or, on a
// terminal too small for the screen, a notice.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screen/terminal/cell_style.h"

namespace kesp {

class Console;

// One cell of the terminal: a code page 437 character in a rendition.
// Colours are ANSI numbers (8-15 the bright ones) or kTerminalColour.
inline constexpr std::uint8_t kTerminalColour = 0xFF;  // the terminal's own colour
inline constexpr std::uint8_t kBold = 1, kBlink = 2, kReverse = 4, kUnderline = 8;

struct TerminalCell {
  std::uint8_t ch = ' ';
  std::uint8_t foreground = kTerminalColour;
  std::uint8_t background = kTerminalColour;
  std::uint8_t attributes = 0;
  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

struct TerminalSize {
  int rows = 0;
  int columns = 0;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// The largest terminal a picture is made for: one that reports more (up to
// 65535 x 65535) is taken as this large, far beyond any real screen, so that
// rows * columns stays well within an int.
inline constexpr TerminalSize kLargestTerminal{1000, 1000};

struct Picture {
  TerminalSize size;
  std::vector<TerminalCell> cells;  // row by row
  bool cursorShown = false;
  int cursorRow = 0, cursorColumn = 0;  // 0-based

  explicit Picture(TerminalSize terminalSize, TerminalCell fill = {});
  TerminalCell& At(int row, int col) { return cells[static_cast<std::size_t>(row * size.columns + col)]; }
  const TerminalCell& At(int row, int col) const { return cells[static_cast<std::size_t>(row * size.columns + col)]; }
};

// How a console cell shows on the terminal.
TerminalCell TerminalCellOf(std::uint16_t cell, Palette palette);

// Whether the console's screen fits on a terminal of `size`.
bool ScreenFits(TerminalSize size);

// The console's screen in the middle of a terminal of `size` (at least
// 80 x 25), the rest in the border colour.
Picture ScreenPicture(const Console& console, Palette palette, TerminalSize size);

// A cell by its 1-based row and column.
struct CellPlace {
  int row = 0, column = 0;
  friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

// The console's cell that the terminal's cell `shown` shows in the screen
// picture of a terminal of `size`; nothing for a cell of the border around it.
std::optional<CellPlace> ConsoleCellAt(TerminalSize size, CellPlace shown);

// The notice for a terminal too small for the screen: the size needed, the
// size now and how to leave, each phrase kept whole on a line where it fits.
Picture NoticePicture(TerminalSize size);

}  // namespace kesp
