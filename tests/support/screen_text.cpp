/*
 * Turns screen cells back into strings and attributes that tests can compare, with rows and
 * columns counted from 1. The RowText for a console passes its cells on to the one for a saved
 * screen.
 */
#include "tests/support/screen_text.h"

namespace kesp::test {

std::string RowText(const std::array<Cell, kScreenCells>& cells, int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length; ++c) {
    // Tested before the index is formed, so a cell off the screen is never read and the text keeps
    // its length.
    const bool onScreen = row >= 1 && row <= kScreenRows && c >= 1 && c <= kScreenColumns;
    text += onScreen ? static_cast<char>(CellChar(cells[static_cast<std::size_t>((row - 1) * kScreenColumns + c - 1)])) : ' ';
  }
  return text;
}

std::vector<std::string> Rows(const std::array<Cell, kScreenCells>& cells) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kScreenRows; ++row) rows.push_back(RowText(cells, row));
  return rows;
}

std::string RowText(const Console& console, int row, int col, int length) {
  return RowText(console.Cells(), row, col, length);
}

bool AllAttr(const Console& console, int row, int col, int length, int attr) {
  for (int c = col; c < col + length; ++c)
    if (CellAttr(console.At(row, c)) != attr) return false;
  return true;
}

std::string FrameLine(char left, int width, char right) {
  // Both ends are filled too and then overwritten: width 78 gives 80 characters.
  std::string line(static_cast<std::size_t>(width) + 2, '\xCD');
  line.front() = left;
  line.back() = right;
  return line;
}

}  // namespace kesp::test
