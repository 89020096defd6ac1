// A start-up that cannot go through ends cleanly: the terminal hanging up
// while the program takes it over, a terminal that refuses the program's
// mode, a terminal setting that cannot work, and a terminal that reports an
// absurd size. Each runs the probe program on a terminal of the test's own;
// under the sanitizers, a use of freed memory or an overflow on the way is a
// failure too.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/pty_program.h"
#include "tests/support/tmux.h"
#include "tests/support/wait_for.h"

namespace kesp::test {
namespace {

const std::string kProbe = BuildExecutable("terminal_probe");
const std::string kProbeQuery = "\x1b[?2026$p\x1b[?u\x1b[c";
const std::string kLeaveAlternateScreen = "\x1b[?1049l";

// The program is held in its first write, the one that takes the terminal
// over and asks the probe's questions; the keys' terminal hangs up; then the
// write goes through and the probe finds the keys gone. The program's screen
// is left again, and the run says why it could not start.
TEST(StartupFailures, AHangUpDuringTheProbeLeavesTheTerminalAndEndsWithTwo) {
  PtyProgram probe({kProbe}, {.placement = Placement::kOwnInput, .outputStopped = true});
  ASSERT_TRUE(WaitFor([&] { return probe.WaitingToWrite(); }));
  probe.HangUpInput();
  probe.ResumeOutput();
  ASSERT_TRUE(probe.ReadUntil(kProbeQuery));
  EXPECT_EQ(Ending(probe.WaitStatus()), "exit 2");
  const std::string output = probe.TakeOutput();
  const std::size_t left = output.find(kLeaveAlternateScreen, output.find(kProbeQuery));
  const std::size_t said = output.find("terminal_probe: the terminal has gone away\r\n");
  EXPECT_TRUE(left != std::string::npos && said != std::string::npos && left < said) << testing::PrintToString(output);
}

// A process group without a parent in its session may not change its
// terminal's mode: the program says so and ends with 2, leaving the mode as
// it was.
TEST(StartupFailures, ATerminalThatRefusesTheProgramsModeIsAClearError) {
  PtyProgram probe({kProbe}, {.placement = Placement::kOrphanedGroup});
  EXPECT_TRUE(probe.ReadUntil("terminal_probe: cannot change the terminal's settings\r\nexit=2"));
  EXPECT_TRUE(probe.Mode().c_lflag & ECHO);
  EXPECT_TRUE(probe.Mode().c_lflag & ICANON);
}

// A terminal setting that cannot work is refused before the screen starts,
// in one line that repeats it with its control characters escaped, so that
// none of them reaches the terminal.
TEST(StartupFailures, ATerminalSettingThatCannotWorkIsRepeatedEscapedOnOneLine) {
  const struct {
    std::string setting, line;
  } cases[] = {
      {"TERM=no\x1b[2Jsuch\n", "terminal_probe: the terminal type \"no\\x1b[2Jsuch\\n\" is not known\r\n"},
      {"KESP_PALETTE=ansi\r\x1b[2J", "terminal_probe: KESP_PALETTE=ansi\\r\\x1b[2J is neither pc nor terminal\r\n"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.line);
    PtyProgram probe({kProbe}, {.environment = {each.setting}});
    ASSERT_TRUE(probe.ReadUntil(each.line));
    EXPECT_EQ(Ending(probe.WaitStatus()), "exit 2");
    EXPECT_EQ(probe.TakeOutput().find("\x1b[2J"), std::string::npos);
  }
}

// 65535 x 65535 is taken as the largest size a picture is made for: the
// screen comes up in its middle and takes keys.
TEST(StartupFailures, AnAbsurdSizeIsCappedBeforeAnyPictureIsMade) {
  PtyProgram probe({kProbe}, {.size = {65535, 65535, 0, 0}});
  ASSERT_TRUE(probe.ReadUntil(kProbeQuery));
  probe.Type("\x1b[?1;2c");
  ASSERT_TRUE(probe.ReadUntil("ready"));
  probe.Type("\x1b[B");
  ASSERT_TRUE(probe.ReadUntil("key 1: 0,80"));
  probe.Type("q");
  EXPECT_EQ(Ending(probe.WaitStatus()), "exit 0");
}

}  // namespace
}  // namespace kesp::test
