// The real kespmenu in a real terminal: the Print Menu's detail report,
// printed into the file that KESP_PRINTER names, and back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/reports/printed_report.h"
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

  session.WaitFor("X=Exit");
  session.SendKeys({"Down", "Down", "Enter"});  // Print An Estimate
  session.WaitFor("Division Report (Commercial)");
  session.SendKeys({"Enter"});  // Detail Report
  session.WaitFor("Press any key");
  session.SendKeys({"Escape"});  // the notice goes on to the explanation
  std::string screen = session.WaitFor("begin printing");
  EXPECT_NE(screen.find("You may print the cost items which you have entered"), std::string::npos) << screen;
  EXPECT_FALSE(std::filesystem::exists(printout));  // nothing is sent before the key

  session.SendText("p");
  screen = session.WaitFor("Print Menu");
  EXPECT_EQ(screen.find("begin printing"), std::string::npos) << screen;
  EXPECT_EQ(ReadFile(printout), expected);
}

}  // namespace
}  // namespace kesp::test
