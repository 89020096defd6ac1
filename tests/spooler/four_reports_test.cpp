// The tour's four reports through a real CUPS scheduler to a network printer
// on a raw queue, as the README says to print on a line printer: four jobs,
// each byte for byte what the file printer writes of its report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/spooler/package_runs.h"
#include "tests/spooler/print_spooler.h"
#include "tests/spooler/readme_commands.h"
#include "tests/spooler/socket_printer.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

TEST(ThroughTheSpooler, TheTourPrintsItsFourReportsAsFourJobsOfTheFilePrintersBytes) {
  if (const std::string why = WhyNoSpooler(); !why.empty()) GTEST_SKIP() << why;
  PrintSpooler spooler;
  SocketPrinter lineprinter;
  ASSERT_TRUE(Succeeded(
      spooler.Run(readme::Words(readme::kAddLinePrinter, {{"socket://lineprinter.example:9100", lineprinter.Uri()}}))));
  TempDir dir;
  WriteShippedControlFile();
  const std::string setting = readme::ThroughServer(readme::PrinterSetting(readme::kPrintAsItStands), spooler.Server());
  // The same tour to a file alongside, for the bytes to compare.
  TmuxSession spooled(RunInFolder(dir.path(), "kesptext", "--tour=once", "spooled.txt"), {},
                      {kHighPace, "KESP_PRINTER=" + setting});
  TmuxSession filed(RunInFolder(dir.path(), "kesptext", "--tour=once", "filed.txt"), {},
                    {kHighPace, "KESP_PRINTER=" + (dir.path() / "printout.txt").string()});
  ASSERT_EQ(spooled.WaitForExit(kWholeTourLimit), 0);
  ASSERT_EQ(filed.WaitForExit(kWholeTourLimit), 0);

  const std::vector<std::string> reports = Jobs(ReadFile("printout.txt"));
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(lineprinter.WaitForJobs(reports.size()), reports) << spooler.Log();
  EXPECT_EQ(ReadFile("spooled.txt"), "kesptext: 4 reports printed through " + setting.substr(1) + "\n");
}

}  // namespace
}  // namespace kesp::test
