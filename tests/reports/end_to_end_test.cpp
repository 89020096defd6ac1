// The real kespmenu in a real terminal: the Print Menu's detail report,
// printed into the file that KESP_PRINTER names, and back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/reports/printed_report.h"
#include "tests/support/screen_steps.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

TEST(ReportsEndToEnd, PrintMenuSendsTheDetailReportToThePrinterFile) {
  std::string expected;
  for (const std::string& line : PrintedReport(requests::PRS1)) expected += line + "\r\n";  // "\f" included

  TempDir dir;
  WriteShippedControlFile();
  const std::string printout = (dir.path() / "printout.txt").string();
  TmuxSession session("cd '" + dir.path().string() + "' && exec '" + BuildExecutable("kespmenu") + "'", {},
                      {"KESP_PRINTER=" + printout});

  ASSERT_TRUE(RunSteps(session, {
      {.fact = {25, 71, "X=Exit"}},
      {.keys = {"Down", "Down", "Enter"}, .fact = {12, 28, "Division Report (Commercial)"}},  // Print An Estimate
      {.keys = {"Enter"}, .fact = {24, 3, "Press any key"}},  // Detail Report
      {.keys = {"Escape"}, .fact = {22, 23, "Press <ESC> to return or any key to begin printing .."}},  // the notice goes on
      {.fact = {14, 23, "You may print the cost items which you have entered"}},
  }));
  EXPECT_FALSE(std::filesystem::exists(printout));  // nothing is sent before the key

  ASSERT_TRUE(RunSteps(session, {
      {.typed = "p", .fact = {3, 36, "Print Menu"}},
      {.fact = {22, 23, std::string(53, ' ')}},  // the explanation is gone
  }));
  EXPECT_EQ(session.Screen().find("begin printing"), std::string::npos) << session.Screen();
  EXPECT_EQ(ReadFile(printout), expected);
}

}  // namespace
}  // namespace kesp::test
