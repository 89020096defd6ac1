#pragma once
// KESPDMO2 started as the shell starts it, with a request code, and reading
// its screens back.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/demonstration_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"

namespace kesp::test {

// A line of a window whose text a test checks by its words.
inline constexpr std::optional<std::string_view> kTextLine = std::nullopt;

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
  // whole frame in WindowFrameAttr, and one line for each row inside it in
  // WindowTextAttr: two blanks, then the line's text padded to 56 cells, or
  // for kTextLine some text whose words a test checks with WindowText.
  void ExpectWindow(int top, std::initializer_list<std::optional<std::string_view>> lines) const {
    EXPECT_EQ(Row(top, 20, 58), FrameLine('\xC9', 56, '\xBB'));
    EXPECT_EQ(Row(23, 20, 58), FrameLine('\xC8', 56, '\xBC'));
    EXPECT_TRUE(AllAttr(run.console, top, 20, 58, kWindowFrameAttr));
    EXPECT_TRUE(AllAttr(run.console, 23, 20, 58, kWindowFrameAttr));
    EXPECT_EQ(static_cast<int>(lines.size()), 23 - top - 1);
    int row = top + 1;
    for (const std::optional<std::string_view>& line : lines) {
      SCOPED_TRACE("row " + std::to_string(row));
      EXPECT_EQ(run.console.At(row, 20), MakeCell(0xBA, kWindowFrameAttr));
      EXPECT_EQ(run.console.At(row, 77), MakeCell(0xBA, kWindowFrameAttr));
      if (line) {
        EXPECT_EQ(Row(row, 21, 56), Padded("  " + std::string(*line), 56));
      } else {
        EXPECT_EQ(Row(row, 21, 2), "  ");
        EXPECT_NE(Row(row, 23, 1), " ");
      }
      EXPECT_TRUE(AllAttr(run.console, row, 21, 56, kWindowTextAttr));
      ++row;
    }
  }

  // The words of a window's rows `first` to `last`, one blank between rows.
  std::string WindowText(int first, int last) const {
    std::string text;
    for (int row = first; row <= last; ++row) {
      std::string line = Row(row, 23, 54);
      line.erase(line.find_last_not_of(' ') + 1);
      if (!text.empty()) text += ' ';
      text += line;
    }
    return text;
  }
};

}  // namespace kesp::test
