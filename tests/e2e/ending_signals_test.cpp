// Every signal that ends a run, sent to the real package on a terminal of
// the test's own: the terminal is given back as it was (echo, canonical
// input, the alternate screen left, the cursor shown), and the run ends with
// 128 + the signal, or, for a crash, dies by the signal itself. A printout
// past the file-size limit is the printer's fault, not the end of the run.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/pty_program.h"
#include "tests/support/screen_steps.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

const std::string kDown = "\x1b[B";
const std::string kEnter = "\r";

struct SignalCase {
  int signal;
  bool crash;  // dies by the signal rather than exiting with 128 + it
};

// The signal's name without SIG: HUP, ..., RTMIN, RTMIN1, RTMAX.
std::string NameOf(int signal) {
  if (signal == SIGRTMAX) return "RTMAX";
  if (signal >= SIGRTMIN && signal < SIGRTMAX) {
    return signal == SIGRTMIN ? "RTMIN" : "RTMIN" + std::to_string(signal - SIGRTMIN);
  }
  return sigabbrev_np(signal);
}

void PrintTo(const SignalCase& c, std::ostream* out) { *out << NameOf(c.signal); }

std::vector<SignalCase> Cases() {
  std::vector<SignalCase> cases;
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
                           SIGIO, SIGPWR, SIGSTKFLT, SIGRTMIN, SIGRTMIN + 1, SIGRTMAX}) {
    cases.push_back({signal, false});
  }
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS}) cases.push_back({signal, true});
  return cases;
}

// A sanitizer's handlers would report a crash sent from outside as a finding
// of their own: here it is the program's to die by.
std::string WithoutSanitizerHandlers() {
  const char* options = std::getenv("ASAN_OPTIONS");
  return "ASAN_OPTIONS=" + (options != nullptr ? std::string(options) + ":" : std::string()) +
         "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0";
}

// Whether the last of the sequences that turn a mode on is followed by one that turns it off.
bool TurnedOffAtTheEnd(const std::string& output, const std::string& on, const std::string& off) {
  const std::size_t lastOn = output.rfind(on);
  const std::size_t lastOff = output.rfind(off);
  return lastOn == std::string::npos || (lastOff != std::string::npos && lastOff > lastOn);
}

// The terminal as the program found it: canonical input with echo, Ctrl-C
// and Ctrl-\ as signals, flow control, the line ends translated; the
// program's screen left and the cursor shown.
void ExpectGivenBack(const PtyProgram& program, const std::string& output) {
  const termios mode = program.Mode();
  EXPECT_TRUE(mode.c_lflag & ICANON);
  EXPECT_TRUE(mode.c_lflag & ECHO);
  EXPECT_TRUE(mode.c_lflag & ISIG);
  EXPECT_TRUE(mode.c_iflag & IXON);
  EXPECT_TRUE(mode.c_iflag & ICRNL);
  EXPECT_TRUE(mode.c_oflag & ONLCR);
  EXPECT_EQ(mode.c_cc[VQUIT], '\x1c');
  EXPECT_TRUE(TurnedOffAtTheEnd(output, "\x1b[?1049h", "\x1b[?1049l")) << "the alternate screen is still on";
  EXPECT_TRUE(TurnedOffAtTheEnd(output, "\x1b[?25l", "\x1b[?25h")) << "the cursor is still hidden";
}

class EndingSignalTest : public testing::TestWithParam<SignalCase> {};

TEST_P(EndingSignalTest, GivesTheTerminalBackAndEndsByTheSignal) {
  const SignalCase& c = GetParam();
  TempDir dir;
  CopyShippedControlFile(dir.path());
  PtyProgram menu({BuildExecutable("kespmenu")}, {.folder = dir.path(), .environment = {WithoutSanitizerHandlers()}});
  ASSERT_TRUE(menu.ReadUntil("X=Exit"));
  menu.Signal(c.signal);
  EXPECT_EQ(Ending(menu.WaitStatus()), c.crash ? "signal " + std::to_string(c.signal)
                                                : "exit " + std::to_string(128 + c.signal));
  ExpectGivenBack(menu, menu.TakeOutput());
}

INSTANTIATE_TEST_SUITE_P(EachSignal, EndingSignalTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<SignalCase>& instance) { return NameOf(instance.param.signal); });

// Past the file-size limit the printout's write fails (EFBIG) instead of
// SIGXFSZ ending the run: the printer is at fault, and the run goes on
// until Ctrl-C ends it with the terminal given back.
TEST(EndingSignals, APrintoutPastTheFileSizeLimitIsThePrintersFault) {
  TempDir dir;
  CopyShippedControlFile(dir.path());
  PtyProgram menu({"bash", "-c", "ulimit -f 3; exec \"$0\"", BuildExecutable("kespmenu")},
                  {.folder = dir.path(), .environment = {"KESP_PRINTER=printout.txt"}});
  ASSERT_TRUE(menu.ReadUntil("X=Exit"));
  menu.Type(kDown + kDown + kEnter);  // the Print Menu
  ASSERT_TRUE(menu.ReadUntil("Division Report (Commercial)"));
  menu.Type(kEnter);  // the detail report's notice
  ASSERT_TRUE(menu.ReadUntil("Press any key"));
  menu.Type(kEnter);
  ASSERT_TRUE(menu.ReadUntil("begin printing"));
  menu.Type("p");
  ASSERT_TRUE(menu.ReadUntil("Device Fault - Check Your Printer"));
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "printout.txt"), 3u * 1024);
  menu.Type("\x03");
  EXPECT_EQ(Ending(menu.WaitStatus()), "exit 130");
  ExpectGivenBack(menu, menu.TakeOutput());
}

}  // namespace
}  // namespace kesp::test
