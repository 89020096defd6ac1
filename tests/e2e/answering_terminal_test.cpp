// The start-up's questions to the terminal, with a terminal of the test's own
// around the probe program (a pseudo-terminal whose other end the test reads
// and answers): synchronized output where the answer says so, keys typed
// during the probe kept, and the size request granted and undone.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

class AnsweringTerminal {
 public:
  explicit AnsweringTerminal(winsize size) {
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      const std::string probe = BuildExecutable("terminal_probe");
      execl(probe.c_str(), probe.c_str(), nullptr);
      _exit(127);
    }
  }
  ~AnsweringTerminal() {
    if (child_ > 0 && waitpid(child_, nullptr, WNOHANG) == 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  AnsweringTerminal(const AnsweringTerminal&) = delete;
  AnsweringTerminal& operator=(const AnsweringTerminal&) = delete;

  // Reads until what has come holds `text` (or the program ends, or a few seconds pass).
  testing::AssertionResult ReadUntil(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (output_.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd master = {master_, POLLIN, 0};
      if (left.count() <= 0 || poll(&master, 1, static_cast<int>(left.count())) <= 0) break;
      char buffer[4096];
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) break;
      output_.append(buffer, static_cast<std::size_t>(got));
    }
    if (output_.find(text) != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no " << testing::PrintToString(text) << " in "
                                       << testing::PrintToString(output_);
  }

  void Type(const std::string& bytes) { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  void Resize(winsize size) { ioctl(master_, TIOCSWINSZ, &size); }
  void Signal(int signal) { kill(child_, signal); }
  // What has come since the last call.
  std::string TakeOutput() { return std::exchange(output_, std::string()); }
  int ExitStatus() {
    int status = 0;
    waitpid(child_, &status, 0);
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  int master_ = -1;
  pid_t child_ = -1;
  std::string output_;
};

const std::string kProbeQuery = "\x1b[?2026$p\x1b[c";
const std::string kSizeRequest = "\x1b[8;25;80t";
const std::string kBeginSynchronized = "\x1b[?2026h";

TEST(AnsweringTerminal, SynchronizedOutputWhereTheTerminalSupportsIt) {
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
    ASSERT_TRUE(terminal.ReadUntil(kProbeQuery));
    EXPECT_EQ(terminal.TakeOutput().find(kSizeRequest), std::string::npos);  // the screen fits: no request
    terminal.Type("x" + c.answer);  // a key typed during the probe, then the answers
    ASSERT_TRUE(terminal.ReadUntil("key 1: 120,0"));  // the first frame, then the kept key's
    const std::string frames = terminal.TakeOutput();
    EXPECT_EQ(frames.find(kBeginSynchronized) != std::string::npos, c.synchronized) << testing::PrintToString(frames);
    if (c.synchronized) {
      EXPECT_TRUE(frames.starts_with(kBeginSynchronized)) << testing::PrintToString(frames);
    }
    terminal.Type("q");
    EXPECT_EQ(terminal.ExitStatus(), 0);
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
  EXPECT_EQ(terminal.ExitStatus(), 0);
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
  EXPECT_EQ(terminal.ExitStatus(), 0);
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
  EXPECT_EQ(terminal.ExitStatus(), 130);
}

}  // namespace
}  // namespace kesp::test
