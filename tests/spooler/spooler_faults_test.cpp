// What a user meets when the spooler will not take a report: a queue that
// refuses jobs, a queue that does not exist and a scheduler that is gone
// each show as the printer's fault; once mended, Return prints the report
// once, whole, and after the run lp's own message says what the fault was,
// as it does when Ctrl-C ends the run at the fault.
// A disabled queue takes the report and holds it, so for lp "printed" means
// taken by the spooler.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/request_codes.h"
#include "tests/spooler/package_runs.h"
#include "tests/spooler/print_spooler.h"
#include "tests/spooler/socket_printer.h"
#include "tests/support/printer_test_support.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

struct Spooling {
  PrintSpooler spooler;
  SocketPrinter lineprinter;
};

struct SpoolerFault {
  std::string name;
  std::string queue;  // the queue that lp names
  std::function<void(Spooling&)> cause, mend;
  std::string message;  // what lp says on its standard error
};

void PrintTo(const SpoolerFault& fault, std::ostream* out) { *out << fault.name; }

void Admin(const Spooling& s, const std::vector<std::string>& command) { ASSERT_TRUE(Succeeded(s.spooler.Run(command))); }

const SpoolerFault kFaults[] = {
    {"AQueueThatRefusesJobs", "lineprinter", [](Spooling& s) { Admin(s, {"cupsreject", "lineprinter"}); },
     [](Spooling& s) { Admin(s, {"cupsaccept", "lineprinter"}); },
     "lp: Destination \"lineprinter\" is not accepting jobs."},
    // A missing queue and a scheduler that does not answer get the same message.
    {"AQueueThatDoesNotExist", "office", [](Spooling&) {},
     [](Spooling& s) { Admin(s, {"lpadmin", "-p", "office", "-E", "-v", s.lineprinter.Uri()}); },
     "lp: Error - The printer or class does not exist."},
    {"ASchedulerThatIsGone", "lineprinter", [](Spooling& s) { s.spooler.Stop(); },
     [](Spooling& s) { s.spooler.Start(); }, "lp: Error - The printer or class does not exist."},
};

class SpoolerFaultTest : public testing::TestWithParam<SpoolerFault> {
 protected:
  // The detail report printed through lp into the case's fault, which the
  // screen shows; nothing reaches the printer.
  void PrintIntoTheFault() {
    spooling = std::make_unique<Spooling>();
    Admin(*spooling, {"lpadmin", "-p", "lineprinter", "-E", "-v", spooling->lineprinter.Uri()});
    GetParam().cause(*spooling);
    command = "lp -h " + spooling->spooler.Server() + " -d " + GetParam().queue;
    tmux = std::make_unique<TmuxSession>(RunInFolder(dir.path(), "kespmenu", "", "errors.txt"), WindowSize{},
                                         std::vector<std::string>{"KESP_PRINTER=|" + command});
    ASSERT_TRUE(RunSteps(*tmux, kUpToTheDetailReportsKey));
    ASSERT_TRUE(RunSteps(*tmux, {PrintTheDetailReport(kPrinterFault)}));
    EXPECT_TRUE(spooling->lineprinter.Jobs().empty());
  }

  // The line after the run that says why: lp's status and its message.
  std::string WhyLpFailed() const {
    return "kespmenu: printer command lp: ended with status 1; its standard error ended:\n  " + GetParam().message + "\n";
  }

  TempDir dir;
  const std::string report = ReportBytes(requests::PRS1);
  std::unique_ptr<Spooling> spooling;
  std::string command;
  std::unique_ptr<TmuxSession> tmux;
};

TEST_P(SpoolerFaultTest, ShowsAsThePrintersFaultAndOnceMendedPrintsTheReportOnceWithLpsMessageAfterTheRun) {
  if (const std::string why = WhyNoSpooler(); !why.empty()) GTEST_SKIP() << why;
  PrintIntoTheFault();
  if (HasFatalFailure()) return;
  GetParam().mend(*spooling);
  tmux->SendKeys({"Enter"});
  EXPECT_EQ(spooling->lineprinter.WaitForJobs(1), std::vector<std::string>{report}) << spooling->spooler.Log();
  ASSERT_TRUE(RunSteps(*tmux, kLeaveThroughTheMenus));
  tmux->SendKeys({"Escape"});
  EXPECT_EQ(tmux->WaitForExit(), 0);
  EXPECT_EQ(ReadFile("errors.txt"), WhyLpFailed() + "kespmenu: 1 report printed through " + command + "\n");
}

// Ctrl-C at the fault ends the run there: lp's message is said all the
// same, and the report is kept.
TEST_P(SpoolerFaultTest, EndedByCtrlCAtTheFaultSaysLpsMessageAndKeepsTheReport) {
  if (const std::string why = WhyNoSpooler(); !why.empty()) GTEST_SKIP() << why;
  PrintIntoTheFault();
  if (HasFatalFailure()) return;
  tmux->SendKeys({"C-c"});
  EXPECT_EQ(tmux->WaitForExit(), 128 + 2);
  EXPECT_EQ(ReadFile("errors.txt"), WhyLpFailed() +
                                        "kespmenu: the printer did not take the last 50 lines (the run was ended by "
                                        "signal 2); they are kept in UNPRINTED.TXT\n");
  EXPECT_EQ(ReadFile("UNPRINTED.TXT"), report);
  EXPECT_TRUE(spooling->lineprinter.Jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(EachFault, SpoolerFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<SpoolerFault>& instance) { return instance.param.name; });

TEST(DisabledQueue, TakesTheReportWhichTheRunCountsAsPrintedAndHoldsItUntilEnabled) {
  if (const std::string why = WhyNoSpooler(); !why.empty()) GTEST_SKIP() << why;
  TempDir dir;
  const std::string report = ReportBytes(requests::PRS1);
  Spooling s;
  Admin(s, {"lpadmin", "-p", "lineprinter", "-E", "-v", s.lineprinter.Uri()});
  Admin(s, {"cupsdisable", "lineprinter"});
  const std::string command = "lp -h " + s.spooler.Server() + " -d lineprinter";
  TmuxSession tmux(RunInFolder(dir.path(), "kespmenu", "", "errors.txt"), {}, {"KESP_PRINTER=|" + command});
  ASSERT_TRUE(RunSteps(tmux, kUpToTheDetailReportsKey));
  ASSERT_TRUE(RunSteps(tmux, {PrintTheDetailReport(kPrinted)}));
  ASSERT_TRUE(RunSteps(tmux, kLeaveThroughTheMenus));
  tmux.SendKeys({"Escape"});
  EXPECT_EQ(tmux.WaitForExit(), 0);
  EXPECT_EQ(ReadFile("errors.txt"), "kespmenu: 1 report printed through " + command + "\n");
  EXPECT_TRUE(s.lineprinter.Jobs().empty());  // the queue holds it: nothing reaches a disabled queue's printer

  Admin(s, {"cupsenable", "lineprinter"});
  EXPECT_EQ(s.lineprinter.WaitForJobs(1), std::vector<std::string>{report}) << s.spooler.Log();
}

}  // namespace
}  // namespace kesp::test
