#pragma once
// KESPDMO2 started as the shell starts it, with a request code, and reading
// its screens back.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/demonstration_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"

namespace kesp::test {

// A screen row between the frame's two sides (or corners).
inline std::string Framed(char left, std::string inside, char right) {
  inside.insert(inside.begin(), left);
  inside.push_back(right);
  return inside;
}

inline std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A section header of the master list: the text, then dots through column 70.
inline std::string SectionHeaderLine(const std::string& text, std::size_t width) {
  return Padded(text + std::string(70 - text.size(), '.'), width);
}

class CostDbTest : public ::testing::Test, public DemonstrationRun {
 protected:
  CostDbTest() : DemonstrationRun(programs::KESPDMO2) {}

  std::string Row(int row, int col = 1, int length = kScreenColumns) const { return RowText(run.console, row, col, length); }

  // A window of the program's kind: rows `top` to 23, columns 20 to 77, its
  // frame in WindowFrameAttr, and one line of text for each row inside it,
  // two blanks in and padded to 56 cells, in WindowTextAttr.
  void ExpectWindow(int top, std::initializer_list<std::string_view> lines) const {
    EXPECT_EQ(run.console.At(top, 20), MakeCell(0xC9, kWindowFrameAttr));
    EXPECT_EQ(run.console.At(23, 77), MakeCell(0xBC, kWindowFrameAttr));
    EXPECT_EQ(static_cast<int>(lines.size()), 23 - top - 1);
    int row = top + 1;
    for (const std::string_view line : lines) {
      EXPECT_EQ(Row(row, 21, 56), Padded("  " + std::string(line), 56)) << "row " << row;
      EXPECT_TRUE(AllAttr(run.console, row, 21, 56, kWindowTextAttr)) << "row " << row;
      ++row;
    }
  }
};

}  // namespace kesp::test
