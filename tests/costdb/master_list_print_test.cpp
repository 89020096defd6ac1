// The printed cost item master list ("KPDP"): title screen, print window, printout.
#include <algorithm>

#include "tests/costdb/costdb_run.h"

namespace kesp::test {
namespace {

// Counts the printed lines without the form feed that ends them: 6 heading lines, 4 section
// headers, 13 items and 4 blanks after the sections make 27. A recorded copy therefore has
// kListLines + 1 = 28 entries.
constexpr std::size_t kListLines = 27;
const Key kAnyKey = Key::Char('a');

std::string PrintedLine(const std::string& text) { return Padded(text, 132); }
std::string Header(const std::string& text) { return SectionHeaderLine(text, 132); }

// The printed lines from `first` on, up to and including the form feed.
std::vector<std::string> Copy(const std::vector<std::string>& lines, std::size_t first) {
  // The end of the range is exclusive, so the copy at 0 takes entries 0 to 27 and the one at 28
  // takes 28 to 55. The caller must have checked that `lines` is long enough.
  return {lines.begin() + static_cast<std::ptrdiff_t>(first),
          lines.begin() + static_cast<std::ptrdiff_t>(first + kListLines + 1)};
}

TEST_F(CostDbTest, EscOnTheTitleScreenReturnsWithoutPrinting) {
  // True from Start means that the program ended by itself; false, as in the tests below, means
  // that the keys ran out while it still waited for one.
  EXPECT_TRUE(Start(requests::KPDP, {keys::Esc}));
  EXPECT_TRUE(HandedBackOnce());
  EXPECT_EQ(run.printer.attempts, 0);
  EXPECT_EQ(run.printer.width, 0);
  EXPECT_EQ(Row(17, 20, 58), std::string(58, ' '));  // no print window was opened
}

TEST_F(CostDbTest, AnyKeyOpensThePrintWindowAndEscInItLeavesWithoutPrinting) {
  // Without a key the run stops at the title screen's wait, which leaves that screen in the
  // console to be compared with the print window.
  EXPECT_FALSE(Start(requests::KPDP, {}));
  const ScreenBuffer titleScreen = run.console.Cells();
  EXPECT_FALSE(Start(requests::KPDP, {kAnyKey}));
  const ScreenBuffer printWindow = run.console.Cells();
  EXPECT_NE(printWindow, titleScreen);
  EXPECT_FALSE(Start(requests::KPDP, {keys::Up}));  // an extended key continues too
  EXPECT_EQ(run.console.Cells(), printWindow);
  EXPECT_EQ(run.printer.attempts, 0);

  // HandedBackOnce has to judge the next run alone, whatever the runs before it left here.
  handBacks.clear();
  EXPECT_TRUE(Start(requests::KPDP, {kAnyKey, keys::Esc}));
  EXPECT_TRUE(HandedBackOnce());
  EXPECT_EQ(run.printer.attempts, 0);
  EXPECT_EQ(Row(17, 20, 58), std::string(58, ' '));  // the window is closed
}

class PrintedListTest : public CostDbTest {
 protected:
  // Prints the list once and leaves.
  const std::vector<std::string>& PrintOnce() {
    // The first key opens the print window, the second prints, and Esc leaves the window that
    // opens again after the printout.
    EXPECT_TRUE(Start(requests::KPDP, {kAnyKey, kAnyKey, keys::Esc}));
    EXPECT_TRUE(HandedBackOnce());
    // A failed EXPECT does not stop this method, so the lines may be too few; the tests assert the
    // size before they index into them.
    return run.printer.lines;
  }
};

TEST_F(PrintedListTest, TwentySevenLinesOf132CharactersThenAFormFeed) {
  const std::vector<std::string>& lines = PrintOnce();
  EXPECT_EQ(run.printer.width, 132);
  ASSERT_EQ(lines.size(), kListLines + 1);
  EXPECT_EQ(lines.back(), "\f");
  int empty = 0;
  // Stops before the form feed, an entry of one character that would fail the check for 132.
  for (std::size_t i = 0; i < kListLines; ++i) {
    if (lines[i].empty()) {
      ++empty;
    } else {
      EXPECT_EQ(lines[i].size(), 132u) << "line " << i + 1;
    }
  }
  EXPECT_EQ(empty, 5);  // line 3 and one after each of the four sections
  EXPECT_EQ(lines[2], "");
}

TEST_F(PrintedListTest, HeadingsSectionHeadersAndRepresentativeLinesAsLaidOut) {
  const std::vector<std::string>& lines = PrintOnce();
  ASSERT_EQ(lines.size(), kListLines + 1);
  // Lines are numbered from 1, as on paper, and the loop below subtracts 1 to index the recorded
  // lines.
  const std::pair<std::size_t, std::string> expected[] = {
      {1, PrintedLine("AS OF 04/27/89                                    Your Company Name Here"
                 "                                                    PAGE  1")},
      {2, PrintedLine(std::string(50, ' ') + "COST ITEM MASTER LIST")},
      {4, PrintedLine(std::string(70, ' ') + "UNIT    LABOR       LABOR      LABOR    MATERIAL        OTHER")},
      {5, PrintedLine("ITEM CODE  DESCRIPTION" + std::string(48, ' ') +
                 "MEAS   HRS/UM       RT/HR    COST/UM     COST/UM      COST/UM")},
      {6, std::string(132, '-')},
      {7, Header(" ...APP -       Appraisal Fees")},
      {8, PrintedLine("APP001 $75,000 & LOWER, RESIDENCE, SINGLE FAMILY DWELLING             LS     0.0000        "
                 "0.00       0.00        0.00       330.00")},
      {12, Header(" ...ARC -       Architectural Illustrations")},
      {18, Header(" ...BLP -       Blueprinting")},
      {19, PrintedLine("BLP001 BLUEPRINT MADE ON ERASABLE VELLUM FROM BLUEPRINT               SF     0.0000        "
                  "0.00       0.00        0.00         1.45")},
      {25, Header(" ...BLS -       Building Inspection Service, Subcontract")},
      {27, ""},
  };
  for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
}

TEST_F(PrintedListTest, ThirteenItemsWithEveryFigureEndingInItsColumn) {
  const std::vector<std::string>& lines = PrintOnce();
  ASSERT_EQ(lines.size(), kListLines + 1);
  std::vector<std::string> codes;
  // Section headers start with a blank and the rule with a dash, so an upper-case first letter
  // picks out the 13 items and just two headings, "AS OF" and "ITEM CODE".
  for (const std::string& line : lines)
    if (line.size() == 132 && std::isupper(static_cast<unsigned char>(line[0]))) codes.push_back(line.substr(0, 6));
  codes.erase(codes.begin(), codes.begin() + 2);  // the two heading lines that start with a letter
  const std::vector<std::string> expectedCodes = {"APP001", "APP002", "APP003", "ARC002", "ARC003",
                                                  "ARC004", "ARC005", "BLP001", "BLP002", "BLP003",
                                                  "BLP004", "BLP005", "BLS001"};
  EXPECT_EQ(codes, expectedCodes);

  struct Figure {
    int lastColumn, decimals;
  };
  // Columns count from 1. For {83, 4} the last digit is at index 82, the decimal point at 82 - 4 =
  // 78 and a blank at 83. For {131, 2} that blank is index 131, the last character of the line.
  const Figure figures[] = {{83, 4}, {95, 2}, {106, 2}, {118, 2}, {131, 2}};
  for (const std::string& line : lines) {
    // Skips headings, section headers, empty lines and the form feed. The two headings drop out
    // only because their entries were erased from `codes` above.
    if (std::find(codes.begin(), codes.end(), line.substr(0, 6)) == codes.end()) continue;
    SCOPED_TRACE(line);
    EXPECT_EQ(line[6], ' ');
    EXPECT_EQ(line.substr(67, 3), "   ");  // description through column 67 at most
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(line[70])) && std::isupper(static_cast<unsigned char>(line[71])));
    for (const Figure& f : figures) {
      const auto last = static_cast<std::size_t>(f.lastColumn - 1);
      EXPECT_EQ(line[last - static_cast<std::size_t>(f.decimals)], '.') << "column " << f.lastColumn;
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[last]))) << "column " << f.lastColumn;
      EXPECT_EQ(line[last + 1], ' ') << "column " << f.lastColumn;
    }
  }
  // Figures of several widths: ARC004 and ARC005.
  EXPECT_EQ(lines[14].substr(72, 60), "     6.0000       14.75      88.50       12.50         0.00 ");
  EXPECT_EQ(lines[15].substr(118, 14), "      1250.00 ");
}

TEST_F(CostDbTest, EveryOtherKeyInThePrintWindowPrintsTheWholeListAgain) {
  EXPECT_FALSE(Start(requests::KPDP, {kAnyKey, keys::Enter}));
  // Printed, and the window is open again at once, waiting.
  EXPECT_EQ(run.printer.lines.size(), kListLines + 1);
  EXPECT_EQ(Row(22, 21, 56), "  Press <ESC> to return or any key to begin printing .. ");

  // A new recorder drops the 28 entries of the first run, which would otherwise count towards the
  // two copies expected below.
  run.printer = RecordingPrinter{};
  handBacks.clear();
  EXPECT_TRUE(Start(requests::KPDP, {kAnyKey, keys::Enter, keys::Down, keys::Esc}));
  EXPECT_TRUE(HandedBackOnce());
  const std::vector<std::string>& lines = run.printer.lines;
  ASSERT_EQ(lines.size(), 2 * (kListLines + 1));
  EXPECT_EQ(Copy(lines, 0), Copy(lines, kListLines + 1));
  // One attempt for each entry, 2 * 28 = 56: nothing was sent twice.
  EXPECT_EQ(run.printer.attempts, 2 * static_cast<int>(kListLines + 1));
}

struct Fault {
  int number;
  std::string_view message;
};

TEST_F(CostDbTest, APrinterFaultAsksForReturnAndSendsTheFailedLineAgainOnce) {
  for (const Fault& fault : {Fault{24, "Device Timeout, System Will Retry, Press <RETURN> When Ready "},
                             Fault{25, "Device Fault - Check Your Printer, Press <RETURN> When Ready"},
                             Fault{27, "Out Of Paper, Press <RETURN> When Ready"}}) {
    SCOPED_TRACE(fault.number);
    run.printer = RecordingPrinter{};
    // Operations count from 0: entries 0 to 7 get through, and the ninth send, APP002, is the one
    // that fails.
    run.printer.FailOn(8, fault.number, 2);  // APP002 fails twice
    // The 'x' leaves the message standing and sends nothing, so the run ends waiting with 8 lines
    // recorded.
    EXPECT_FALSE(Start(requests::KPDP, {kAnyKey, kAnyKey, Key::Char('x')}));  // only Return answers
    EXPECT_EQ(Row(23, 3, static_cast<int>(fault.message.size())), fault.message);
    EXPECT_EQ(run.printer.lines.size(), 8u);

    // The run above used up one of the two failures and left 8 lines, so the fault is set up
    // afresh.
    run.printer = RecordingPrinter{};
    run.printer.FailOn(8, fault.number, 2);
    handBacks.clear();
    // The first Enter sends APP002 again and meets the second failure; the second Enter gets it
    // through, and Esc then leaves the print window.
    EXPECT_TRUE(Start(requests::KPDP, {kAnyKey, kAnyKey, keys::Enter, keys::Enter, keys::Esc}));
    EXPECT_TRUE(HandedBackOnce());
    ASSERT_EQ(run.printer.lines.size(), kListLines + 1);
    EXPECT_EQ(run.printer.lines[8].substr(0, 6), "APP002");
    // APP003 straight after APP002 shows that the repeated line was neither lost nor printed
    // twice.
    EXPECT_EQ(run.printer.lines[9].substr(0, 6), "APP003");
    // 28 entries that got through and 2 failed sends make 30 attempts.
    EXPECT_EQ(run.printer.attempts, static_cast<int>(kListLines + 1) + 2);
  }
}

TEST_F(CostDbTest, ADeviceIoErrorWhilePrintingEndsTheProgramWithTheSystemErrorLine) {
  run.printer.FailOn(8, 57);
  // Unlike the faults above, error 57 offers no retry: the program shows the error line and waits
  // for a key, and the Enter in the second run ends it.
  EXPECT_FALSE(Start(requests::KPDP, {kAnyKey, kAnyKey}));
  EXPECT_EQ(Row(24, 3, 49), "System Error  57, on Line   1320 PROGRAM KESPDMO2");
  run.printer = RecordingPrinter{};
  run.printer.FailOn(8, 57);
  EXPECT_TRUE(Start(requests::KPDP, {kAnyKey, kAnyKey, keys::Enter}));
  EXPECT_TRUE(handBacks.empty());  // ended, not handed back
}

}  // namespace
}  // namespace kesp::test
