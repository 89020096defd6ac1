#pragma once
// A screen's cells as text, the `.cells` files that docs/ keeps for the
// README's pictures and the tests' screens/ folders keep as golden screens:
//
//   what the screen shows, one line
//   characters
//   25 rows of 80 glyphs in UTF-8, as the PC shows code page 437
//   attributes
//   25 rows of 80 attribute bytes in hex, two digits each
//   border N
//
// One writer and one reader, so that what a file keeps and what is compared
// with it are the same thing.
#include <string>
#include <string_view>

#include "base/chain_state.h"
#include "screen/console.h"

namespace kesp::test {

struct ScreenCells {
  std::string shows;
  ScreenBuffer cells{};
  int border = 0;

  // Rows and columns from 1, as on the console.
  Cell At(int row, int col) const { return cells[static_cast<std::size_t>((row - 1) * kScreenColumns + col - 1)]; }
  Cell& At(int row, int col) { return cells[static_cast<std::size_t>((row - 1) * kScreenColumns + col - 1)]; }

  bool operator==(const ScreenCells&) const = default;
};

// The console's cells and border colour as the file keeps them: a character
// 0 shows as a blank, so it is kept as one.
ScreenCells CellsOf(const Console& console, std::string shows);

std::string CellsText(const ScreenCells& screen);

// The cells of a `.cells` text; throws std::runtime_error naming the line
// that is not in the format.
ScreenCells ReadCellsText(std::string_view text);

// A code page 437 character as the UTF-8 of the glyph the PC shows for it,
// a text of them, and a text of such glyphs back as code page 437 (throws
// std::runtime_error on a glyph the code page does not have).
std::string GlyphUtf8(unsigned char ch);
std::string Utf8Text(std::string_view cp437);
std::string Cp437Text(std::string_view utf8);

}  // namespace kesp::test
