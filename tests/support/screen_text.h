#pragma once
// Reading the console's cells back in tests.
#include <string>

#include "screen/console.h"

namespace kesp::test {

// The characters of `length` cells of a row from `col` on.
std::string RowText(const Console& console, int row, int col = 1, int length = kScreenColumns);

// The attribute of one cell.
inline int AttrAt(const Console& console, int row, int col) { return CellAttr(console.At(row, col)); }

// Whether every cell of the row range has attribute `attr`.
bool AllAttr(const Console& console, int row, int col, int length, int attr);

}  // namespace kesp::test
