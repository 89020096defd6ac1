// KESPDMO1's flow: the notice over whatever was shown, the explanation
// windows, Esc against printing, and printer faults met by the error handler.
#include "reports/kespdmo1.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/reports/printed_report.h"
#include "tests/support/demonstration_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"

namespace kesp {
namespace {
using test::DemonstrationRun;
using test::RowText;

// Puts a stand-in for the shell's screen on the console.
void FillScreen(Console& console) {
  // Every cell gets the same character, so an X found later is a cell that the program has not
  // drawn over.
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenColumns; ++col) console.Put(row, col, MakeCell('X', 0x4E));
}

bool AnyCellShows(const Console& console, char ch) {
  // The cast matters where char is signed: a code above 127, such as a frame character, would be
  // negative there and could not match an unsigned one.
  for (const Cell cell : console.Cells())
    if (CellChar(cell) == static_cast<std::uint8_t>(ch)) return true;
  return false;
}

TEST(ReportNoticeTest, CoversWhateverTheScreenShowed) {
  DemonstrationRun reports(programs::KESPDMO1);
  FillScreen(reports.run.console);
  EXPECT_FALSE(reports.Start(requests::PRS1));  // waits on the notice
  EXPECT_FALSE(AnyCellShows(reports.run.console, 'X'));
  EXPECT_TRUE(reports.run.printer.lines.empty());
}

// Esc on the notice does not cancel: the explanation window follows, as
// after any other key, and nothing is printed yet.
TEST(ExplanationWindowTest, EscOnTheNoticeOpensItToo) {
  for (const Request& request : {requests::PRS1, requests::PRS2, requests::PRS3}) {
    SCOPED_TRACE(std::string(request.code));
    ScreenBuffer notice;
    ScreenBuffer window;
    {
      DemonstrationRun reports(programs::KESPDMO1);
      EXPECT_FALSE(reports.Start(request));
      notice = reports.run.console.Cells();
      EXPECT_FALSE(reports.Start(request, {keys::Enter}));
      window = reports.run.console.Cells();
    }
    DemonstrationRun reports(programs::KESPDMO1);
    EXPECT_FALSE(reports.Start(request, {keys::Esc}));  // waits in the window
    EXPECT_EQ(reports.run.console.Cells(), window);
    EXPECT_NE(window, notice);
    EXPECT_TRUE(reports.run.printer.lines.empty());
  }
}

TEST(ExplanationWindowTest, EscSendsNothingToThePrinterAndHandsBackToTheShell) {
  DemonstrationRun reports(programs::KESPDMO1);
  // Enter leaves the notice and Esc answers the window; Start returns true because the run ends
  // without waiting for another key.
  EXPECT_TRUE(reports.Start(requests::PRS3, {keys::Enter, keys::Esc}));
  EXPECT_TRUE(reports.HandedBackOnce());
  // attempts counts failed sends too, so 0 says more than an empty list of lines would.
  EXPECT_EQ(reports.run.printer.attempts, 0);
  EXPECT_EQ(reports.run.printer.width, 0);  // not even the width was set
  EXPECT_EQ(reports.run.machine.chain.RequestCode, requests::PRS3.code);
  // The window is closed again: the notice shows where it was.
  EXPECT_EQ(RowText(reports.run.console, 16, 19, 59), std::string(59, ' '));
  // Rows 16 and 23 are the window's first text line and its bottom edge; 59 columns from column 19
  // reach its right edge in column 77.
  EXPECT_EQ(RowText(reports.run.console, 23, 19, 59), std::string(59, ' '));
}

TEST(ExplanationWindowTest, AnyOtherKeyPrintsTheWholeReportThenHandsBack) {
  // Besides a character and Enter, the keys include a cursor key and a function key, which have no
  // character of their own.
  for (const Key key : {Key::Char('p'), keys::Enter, keys::Up, keys::F(1)}) {
    SCOPED_TRACE(Describe(key));
    DemonstrationRun reports(programs::KESPDMO1);
    EXPECT_TRUE(reports.Start(requests::PRS1, {keys::Enter, key}));
    EXPECT_TRUE(reports.HandedBackOnce());
    // The detail report's 49 lines and the form feed.
    EXPECT_EQ(reports.run.printer.lines.size(), 50u);
    EXPECT_EQ(RowText(reports.run.console, 14, 21, 56), std::string(56, ' '));  // window closed
  }
}

TEST(ReportsDispatchTest, AnEmptyOrUnknownCodeHandsStraightBack) {
  // The match is exact: small letters or a trailing blank make a code unknown. The brackets in the
  // trace make the empty code and the trailing blank visible.
  for (const char* code : {"", "PRS4", "prs1", "PRS1 ", "DRS1"}) {
    SCOPED_TRACE(std::string("[") + code + "]");
    DemonstrationRun reports(programs::KESPDMO1);
    FillScreen(reports.run.console);
    EXPECT_TRUE(reports.Start(code));
    EXPECT_TRUE(reports.HandedBackOnce());
    EXPECT_EQ(reports.run.printer.attempts, 0);
    EXPECT_EQ(RowText(reports.run.console, 12), std::string(80, 'X'));  // nothing drawn
  }
}

// times is how often that same operation fails before it succeeds, and so how many times the
// message has to be answered.
struct PrinterFault {
  int operation;  // the print operation that fails: lines from 0, the form feed last
  int errorNumber;
  int times;
  const char* message;
};

// Operations 0 to 52 are the lines of the subdivision report, so 53 is its form feed. Failing
// twice, it shows that a retry can itself fail and bring the message back.
const PrinterFault kRetriedFaults[] = {
    {20, 24, 1, "Device Timeout, System Will Retry, Press <RETURN> When Ready "},
    {20, 25, 1, "Device Fault - Check Your Printer, Press <RETURN> When Ready"},
    {20, 27, 1, "Out Of Paper, Press <RETURN> When Ready"},
    {53, 27, 2, "Out Of Paper, Press <RETURN> When Ready"},  // the form feed, twice
};

// The subdivision report: 53 lines, then the form feed.
TEST(ReportsPrinterFaultTest, MessageWaitsForReturnThenTheFailedLineIsSentOnce) {
  // The same report without a fault is the yardstick for both runs below.
  const std::vector<std::string> clean = test::PrintedReport(requests::PRS2);
  for (const PrinterFault& fault : kRetriedFaults) {
    SCOPED_TRACE(fault.errorNumber);
    {
      DemonstrationRun waiting(programs::KESPDMO1);
      waiting.run.printer.FailOn(fault.operation, fault.errorNumber, fault.times);
      EXPECT_FALSE(waiting.Start(requests::PRS2, {keys::Enter, Key::Char('p')}));  // waits for Return
      const Console& console = waiting.run.console;
      EXPECT_EQ(RowText(console, 23, 3, static_cast<int>(std::string(fault.message).size())), fault.message);
      EXPECT_EQ(RowText(console, 13, 21, 37), "  In the Tallyframe, Subdivisions are");  // the window stays
      EXPECT_EQ(waiting.run.printer.lines, std::vector<std::string>(clean.begin(), clean.begin() + fault.operation));
    }
    // The second Enter is needed only by the fault that comes twice; after a single fault the run
    // has already ended. Esc is among the ignored keys, though in the window it would have
    // cancelled the report.
    DemonstrationRun retried(programs::KESPDMO1);
    retried.run.printer.FailOn(fault.operation, fault.errorNumber, fault.times);
    // Keys other than Return do nothing while the message waits.
    EXPECT_TRUE(retried.Start(requests::PRS2,
                              {keys::Enter, Key::Char('p'), Key::Char('x'), keys::Esc, keys::Enter, keys::Enter}));
    EXPECT_TRUE(retried.HandedBackOnce());
    EXPECT_EQ(retried.run.printer.lines, clean);
    // Each failure costs one extra attempt and no line is sent twice: 54 operations make 55
    // attempts after one fault and 56 after two.
    EXPECT_EQ(retried.run.printer.attempts, static_cast<int>(clean.size()) + fault.times);
  }
}

// Error 57 is not retried, unlike 24, 25 and 27: Return after its message ends the run.
TEST(ReportsPrinterFaultTest, DeviceInputOutputErrorEndsTheRunThroughTheHandler) {
  {
    DemonstrationRun waiting(programs::KESPDMO1);
    waiting.run.printer.FailOn(5, 57);
    EXPECT_FALSE(waiting.Start(requests::PRS1, {keys::Enter, Key::Char('p')}));
    EXPECT_EQ(RowText(waiting.run.console, 23, 3, 37), "Device I/O Error - File :TOLBCNTL.FIL");
    EXPECT_EQ(RowText(waiting.run.console, 24, 3, 49), "System Error  57, on Line   1290 PROGRAM KESPDMO1");
  }
  DemonstrationRun ended(programs::KESPDMO1);
  ended.run.printer.FailOn(5, 57);
  EXPECT_TRUE(ended.Start(requests::PRS1, {keys::Enter, Key::Char('p'), keys::Enter}));
  // Start returning true does not tell the two endings apart; the empty list shows that the shell
  // was not handed control.
  EXPECT_TRUE(ended.handBacks.empty());
  EXPECT_EQ(ended.run.printer.lines.size(), 5u);
}

}  // namespace
}  // namespace kesp
