/*
 * Runs KESPDMO1 with scripted keys, past the notice and into printing, checks the hand-back and
 * the width, and returns the recorded lines.
 */
#include "tests/reports/printed_report.h"

#include <gtest/gtest.h>

#include "tests/support/demonstration_run.h"

namespace kesp::test {

std::vector<std::string> PrintedReport(const Request& request) {
  DemonstrationRun reports(programs::KESPDMO1);
  EXPECT_TRUE(reports.Start(request, {keys::Enter, Key::Char('p')}));
  EXPECT_TRUE(reports.HandedBackOnce());
  EXPECT_EQ(reports.run.printer.width, 132);
  return reports.run.printer.lines;
}

}  // namespace kesp::test
