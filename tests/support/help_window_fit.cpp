/*
 * Checks a help window's line count against its frame, then each line's indent and length, and
 * reports the first mismatch.
 */
#include "tests/support/help_window_fit.h"

namespace kesp::test {

testing::AssertionResult HelpLinesFit(const TextWindow& window) {
  // Both border rows are excluded: top 5 and bottom 10 leave 4 rows.
  const int rows = window.frame.bottom - window.frame.top - 1;
  if (static_cast<int>(window.lines.size()) != rows) {
    return testing::AssertionFailure() << window.lines.size() << " lines for " << rows << " rows";
  }
  for (const std::string& line : window.lines) {
    // A line shorter than the text width fails too.
    if (!line.starts_with("  ") || static_cast<int>(line.size()) != window.textWidth) {
      return testing::AssertionFailure() << "\"" << line << "\" in a text width of " << window.textWidth;
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace kesp::test
