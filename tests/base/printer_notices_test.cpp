// What a printer says after the run: one line per distinct failure with how
// many times, in the order first said, a command's standard error indented
// after it, nothing that could reach the terminal as a control sequence;
// and what a signal handler reads of it.
#include "base/printer_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace kesp {
namespace {

std::vector<std::string> AtASignal(const PrinterNotices& notices) {
  const PrinterNotices::Snapshot said = notices.Now();
  return {said.lines, said.lines + said.count};
}

TEST(PrinterNoticesTest, EachDistinctNoticeIsOneLineWithHowManyTimesInTheOrderFirstSaid) {
  PrinterNotices notices;
  EXPECT_TRUE(notices.Lines().empty());
  EXPECT_TRUE(AtASignal(notices).empty());
  notices.Add("printer command lp", "ended with status 1", "lp: Destination \"office\" is not accepting jobs.\n");
  notices.Add("printer /no/such/x.txt", "No such file or directory", "");
  notices.Add("printer command lp", "ended with status 1", "lp: Destination \"office\" is not accepting jobs.\n");
  notices.Add("printer command lp", "ended with status 1", "lp: another message\n");  // another failure
  notices.Add("printer command lp", "ended with status 1", "lp: Destination \"office\" is not accepting jobs.\n");
  const std::vector<std::string> lines = {
      "printer command lp: ended with status 1 (3 times); its standard error ended:\n"
      "  lp: Destination \"office\" is not accepting jobs.",
      "printer /no/such/x.txt: No such file or directory",
      "printer command lp: ended with status 1; its standard error ended:\n  lp: another message",
  };
  EXPECT_EQ(notices.Lines(), lines);
  EXPECT_EQ(AtASignal(notices), lines);
}

TEST(PrinterNoticesTest, AStandardErrorsLinesAreIndentedAndWhatCouldReachTheTerminalIsEscaped) {
  PrinterNotices notices;
  notices.Add("printer /tmp/a\nb\x1b[2J.txt", "No such file or directory", "");
  notices.Add("printer command ./spool", "ended by signal 9", "first\n\nthird \x1b]0;title\x07\r\nlast, no line end");
  EXPECT_EQ(notices.Lines(), (std::vector<std::string>{
                                 "printer /tmp/a\\nb\\x1b[2J.txt: No such file or directory",
                                 "printer command ./spool: ended by signal 9; its standard error ended:\n"
                                 "  first\n  \n  third \\x1b]0;title\\x07\\r\n  last, no line end",
                             }));
}

// A signal handler says the last few distinct notices, in the order first
// said; the one said again last is among them, however early it came first.
TEST(PrinterNoticesTest, ASignalHandlerReadsTheNoticesSaidLastEachCutToItsRoom) {
  PrinterNotices notices;
  const auto noticeOf = [](std::size_t n) { return "printer " + std::to_string(n); };
  for (std::size_t n = 1; n <= PrinterNotices::kAtASignal + 2; ++n) notices.Add(noticeOf(n), "why", "");
  notices.Add(noticeOf(1), "why", "");
  std::vector<std::string> last = {noticeOf(1) + ": why (2 times)"};
  for (std::size_t n = 4; n <= PrinterNotices::kAtASignal + 2; ++n) last.push_back(noticeOf(n) + ": why");
  EXPECT_EQ(AtASignal(notices), last);
  EXPECT_EQ(notices.Lines().size(), PrinterNotices::kAtASignal + 2);

  const std::string longest(2 * PrinterNotices::kMostBytesAtASignal, 'x');
  notices.Add("printer command cat", "ended with status 1", longest);
  EXPECT_EQ(AtASignal(notices).back(), notices.Lines().back().substr(0, PrinterNotices::kMostBytesAtASignal));
}

}  // namespace
}  // namespace kesp
