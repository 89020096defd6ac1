// The start-up's questions to the terminal, with a terminal of the test's own
// around the probe program (a pseudo-terminal whose other end the test reads
// and answers): the first frame at once, synchronized output from the answer
// on where it says so, keys typed before the answers kept, and the size
// request granted and undone.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "tests/e2e/pty_program.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

// The probe program on a terminal of the test's own, of `size`.
class AnsweringTerminal : public PtyProgram {
 public:
  explicit AnsweringTerminal(winsize size) : PtyProgram({BuildExecutable("terminal_probe")}, {.size = size}) {}
  std::string ExitStatus() { return Ending(WaitStatus()); }
};

const std::string kProbeQuery = "\x1b[?2026$p\x1b[?u\x1b[c";
const std::string kSizeRequest = "\x1b[8;25;80t";
const std::string kBeginSynchronized = "\x1b[?2026h";

// The first frame goes out before the terminal answers; answers that come
// after it are taken all the same, and mark the frames after them (a resize
// redraws every row).
TEST(AnsweringTerminal, TheFirstFrameWaitsForNoAnswerAndALateOneStillCounts) {
  const struct {
    std::string answer;
    bool synchronized;
  } cases[] = {
      {"\x1b[?2026;2$y\x1b[?62;22c", true},  // known, off
      {"\x1b[?2026;0$y\x1b[?62;22c", false},  // not known
      {"\x1b[?1;2c", false},                 // no answer to the first question (tmux)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.answer));
    AnsweringTerminal terminal({25, 80, 0, 0});
    ASSERT_TRUE(terminal.ReadUntil("ready"));  // no answer yet
    const std::string first = terminal.TakeOutput();
    EXPECT_NE(first.find(kProbeQuery), std::string::npos);
    EXPECT_EQ(first.find(kSizeRequest), std::string::npos);  // the screen fits: no request
    EXPECT_EQ(first.find(kBeginSynchronized), std::string::npos);
    terminal.Type("x" + c.answer);  // a key, then the answers
    ASSERT_TRUE(terminal.ReadUntil("key 1: 120,0"));
    terminal.TakeOutput();
    terminal.Resize({26, 80, 0, 0});
    ASSERT_TRUE(terminal.ReadUntil("ready"));
    const std::string redrawn = terminal.TakeOutput();
    EXPECT_EQ(redrawn.starts_with(kBeginSynchronized), c.synchronized) << testing::PrintToString(redrawn);
    terminal.Type("q");
    EXPECT_EQ(terminal.ExitStatus(), "exit 0");
  }
}

// The start-up writes a character and its repeat where the first frame
// writes anyway and asks where the cursor went: where it went past the
// repeat, the frames after the answer repeat runs of a glyph (the probe's
// box has three of the top line in a row); where it did not, or nothing
// answered, they write each glyph.
TEST(AnsweringTerminal, RepeatsOnlyWhereTheStartUpsTrialShowsTheTerminalDoes) {
  const struct {
    const char* what;
    std::string answer;
    bool repeats;
  } cases[] = {
      {"honoured", "\x1b[?1;3R\x1b[?62;22c", true},
      {"ignored", "\x1b[?1;2R\x1b[?62;22c", false},
      {"no answer", "\x1b[?62;22c", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AnsweringTerminal terminal({25, 80, 0, 0});
    ASSERT_TRUE(terminal.ReadUntil("ready"));
    const std::string first = terminal.TakeOutput();
    const std::size_t trial = first.find("\x1b[Hx\x1b[1b\x1b[?6n");
    EXPECT_NE(trial, std::string::npos) << testing::PrintToString(first);
    EXPECT_LT(trial, first.find("ready"));  // before the first frame
    terminal.Type(c.answer);
    terminal.Type("x");  // taken after the answers
    ASSERT_TRUE(terminal.ReadUntil("key 1: 120,0"));
    terminal.TakeOutput();
    terminal.Resize({26, 80, 0, 0});
    ASSERT_TRUE(terminal.ReadUntil("ready"));
    const std::string redrawn = terminal.TakeOutput();
    EXPECT_EQ(redrawn.find("\u2550\x1b[2b") != std::string::npos, c.repeats) << testing::PrintToString(redrawn);
    terminal.Type("q");
    EXPECT_EQ(terminal.ExitStatus(), "exit 0");
  }
}

TEST(AnsweringTerminal, ASmallTerminalIsAskedForRoomOnceAndForItsOldSizeAtTheEnd) {
  AnsweringTerminal terminal({24, 80, 0, 0});
  ASSERT_TRUE(terminal.ReadUntil(kProbeQuery));
  EXPECT_NE(terminal.TakeOutput().find(kSizeRequest), std::string::npos);
  terminal.Resize({25, 80, 0, 0});  // the terminal grants it
  terminal.Type("\x1b[?1;2c");
  ASSERT_TRUE(terminal.ReadUntil("ready"));
  terminal.Type("q");
  ASSERT_TRUE(terminal.ReadUntil("\x1b[8;24;80t"));  // the old size asked for again
  EXPECT_EQ(terminal.TakeOutput().find(kSizeRequest), std::string::npos);  // and the request not repeated
  EXPECT_EQ(terminal.ExitStatus(), "exit 0");
}

// Ctrl-Z gives the terminal back as it was, its old size too, and resuming
// takes it again without leaving the program's screen a second time. (The
// probe has no job control around it, so it is not stopped: it resumes at once.)
TEST(AnsweringTerminal, AStopGivesTheOldSizeBackAndResumingAsksAgain) {
  AnsweringTerminal terminal({24, 80, 0, 0});
  ASSERT_TRUE(terminal.ReadUntil(kProbeQuery));
  terminal.Resize({25, 80, 0, 0});
  terminal.Type("\x1b[?1;2c");
  ASSERT_TRUE(terminal.ReadUntil("ready"));
  terminal.TakeOutput();
  terminal.Signal(SIGTSTP);
  ASSERT_TRUE(terminal.ReadUntil("ready"));
  const std::string stopAndResume = terminal.TakeOutput();
  const std::size_t left = stopAndResume.find("\x1b[?1049l\x1b[23;0;0t\x1b[8;24;80t");
  const std::size_t back = stopAndResume.find("\x1b[?1049h\x1b[22;0;0t\x1b[?25l" + kSizeRequest);
  EXPECT_TRUE(left != std::string::npos && back != std::string::npos && left < back) << testing::PrintToString(stopAndResume);
  EXPECT_EQ(stopAndResume.find("\x1b[?1049l", left + 1), std::string::npos);  // left once
  terminal.Type("q");
  EXPECT_EQ(terminal.ExitStatus(), "exit 0");
}

TEST(AnsweringTerminal, ASizeRequestThatIsIgnoredIsNotUndone) {
  AnsweringTerminal terminal({24, 80, 0, 0});
  ASSERT_TRUE(terminal.ReadUntil(kProbeQuery));
  terminal.TakeOutput();
  terminal.Type("\x1b[?1;2c");
  ASSERT_TRUE(terminal.ReadUntil("It is now 80 columns by 24 rows."));
  terminal.Type("\x03");  // Ctrl-C leaves, as the notice says
  ASSERT_TRUE(terminal.ReadUntil("\x1b[?1049l"));
  EXPECT_EQ(terminal.TakeOutput().find("\x1b[8;"), std::string::npos);
  EXPECT_EQ(terminal.ExitStatus(), "exit 130");
}

}  // namespace
}  // namespace kesp::test
