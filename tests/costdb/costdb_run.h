#pragma once
// KESPDMO2 started as the shell starts it, with a request code, and reading
// its screens back.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/demonstration_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"

namespace kesp::test {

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
};

}  // namespace kesp::test
