#pragma once
// Reading the console's cells back in tests.
#include <array>
#include <string>
#include <vector>

#include "screen/console.h"

namespace kesp::test {

// The characters of `length` cells of a row from `col` on, on the console or
// in a saved screen; a cell outside the screen reads as a blank.
std::string RowText(const std::array<Cell, kScreenCells>& cells, int row, int col = 1, int length = kScreenColumns);
std::string RowText(const Console& console, int row, int col = 1, int length = kScreenColumns);

// The 25 rows' characters of a saved screen, for comparing two screens row by row.
std::vector<std::string> Rows(const std::array<Cell, kScreenCells>& cells);

// The attribute of one cell.
inline int AttrAt(const Console& console, int row, int col) { return CellAttr(console.At(row, col)); }

// Whether every cell of the row range has attribute `attr`.
bool AllAttr(const Console& console, int row, int col, int length, int attr);

// A box's row of double lines as code page 437 has them: `left`, `width`
// horizontal lines, `right` ('\xC9', 78, '\xBB' is the top of a full-screen frame).
std::string FrameLine(char left, int width, char right);

}  // namespace kesp::test
