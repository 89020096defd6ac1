#include "screen/terminal/terminal_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace kesp {
namespace {

namespace ts = terminal_signals;

// Each death test's process writes its marks on standard error, where the
// test reads them back: the reset sequence, the last words with the
// signal's number, and a handler of its own that was there before.
constexpr std::string_view kReset = "<reset>";

void WriteMark(const char* what, int signal) {
  char mark[32] = "<";
  std::size_t length = 1;
  for (const char* c = what; *c != '\0';) mark[length++] = *c++;
  mark[length++] = ' ';
  if (signal >= 10) mark[length++] = static_cast<char>('0' + signal / 10);
  mark[length++] = static_cast<char>('0' + signal % 10);
  mark[length++] = '>';
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, mark, length);
}

void SayLastWords(int signal) { WriteMark("last words", signal); }

void PreviousHandler(int signal) {
  WriteMark("previous", signal);
  _exit(42);
}

std::string Mark(const std::string& what, int signal) { return "<" + what + " " + std::to_string(signal) + ">"; }

// What was there before the terminal's handlers.
enum class Before { kDefault, kIgnored, kOwnHandler };

// Puts `before` on `signal`, then takes the terminal over as the back end
// does, its reset sequence going to standard error.
void InstallOver(int signal, Before before) {
  struct sigaction action = {};
  action.sa_handler = before == Before::kDefault ? SIG_DFL : before == Before::kIgnored ? SIG_IGN : PreviousHandler;
  sigaction(signal, &action, nullptr);
  termios mode{};
  ts::Install(STDERR_FILENO, STDERR_FILENO, mode);
  ts::SetResetSequence(kReset);
  ts::SetLastWords(SayLastWords);
}

// Whether the signal's default action ends a process, as a process of its own finds.
bool EndsByDefault(int signal) {
  const pid_t child = fork();
  if (child == 0) {
    ::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, WUNTRACED);
  if (WIFSTOPPED(status)) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
  }
  return WIFSIGNALED(status);
}

bool IsCrash(int signal) {
  for (const int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS}) {
    if (signal == crash) return true;
  }
  return false;
}

// Every signal whose default ends the process: the ones a write raises are
// ignored, a crash dies by its signal, and every other ends the process
// with 128 + its number; each after the terminal's reset and the last words.
TEST(TerminalSignals, EverySignalThatWouldEndTheProcessRestoresTheTerminalFirst) {
  int ending = 0;
  for (int signal = 1; signal < NSIG; ++signal) {
    // SIGKILL and SIGSTOP cannot be caught, and the C library keeps the signals below SIGRTMIN to itself.
    if (signal == SIGKILL || signal == SIGSTOP || (signal > SIGSYS && signal < SIGRTMIN)) continue;
    if (!EndsByDefault(signal)) continue;
    SCOPED_TRACE(std::to_string(signal) + " " + (sigabbrev_np(signal) ? sigabbrev_np(signal) : "RT"));
    const auto raiseIt = [signal] {
      InstallOver(signal, Before::kDefault);
      raise(signal);
      std::fprintf(stderr, "carried on");
      std::exit(0);
    };
    const std::string said = std::string("^") + std::string(kReset) + Mark("last words", signal) + "$";
    if (signal == SIGPIPE || signal == SIGXFSZ) {
      EXPECT_EXIT(raiseIt(), testing::ExitedWithCode(0), "^carried on$");
    } else if (IsCrash(signal)) {
      EXPECT_EXIT(raiseIt(), testing::KilledBySignal(signal), said);
    } else {
      EXPECT_EXIT(raiseIt(), testing::ExitedWithCode(128 + signal), said);
      ++ending;
    }
  }
  EXPECT_GE(ending, 13 + (SIGRTMAX - SIGRTMIN + 1));  // the real-time signals among them
}

// A crash goes on, after the reset and the last words, to what was there
// before: a handler of its own (a sanitizer's) still gets it, and one that
// was ignored dies all the same.
TEST(TerminalSignals, ACrashGoesOnToWhatWasThereBefore) {
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS}) {
    SCOPED_TRACE(sigabbrev_np(signal));
    const std::string said = std::string("^") + std::string(kReset) + Mark("last words", signal);
    EXPECT_EXIT((InstallOver(signal, Before::kOwnHandler), raise(signal)), testing::ExitedWithCode(42),
                said + Mark("previous", signal) + "$");
    EXPECT_EXIT((InstallOver(signal, Before::kIgnored), raise(signal)), testing::KilledBySignal(signal), said + "$");
  }
}

volatile int stopAt = -1;

// Uses a frame of the stack at each depth, until the stack runs out.
int Deeper(int depth) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  if (depth != stopAt) Deeper(depth + 1);
  return frame[0];
}

volatile std::uintptr_t nowhere = 16;

void WriteNowhere() { *reinterpret_cast<volatile int*>(nowhere) = 1; }

// The program's own faults, not only signals sent to it: a write to an
// address that is not there, an abort, the end of the stack, and a C++
// failure that nothing caught (whose message stays, the reset written once).
TEST(TerminalSignals, TheProgramsOwnFaultsRestoreTheTerminal) {
  const std::string said = std::string("^") + std::string(kReset);
  EXPECT_EXIT((InstallOver(SIGSEGV, Before::kDefault), WriteNowhere()),
              testing::KilledBySignal(SIGSEGV), said + Mark("last words", SIGSEGV) + "$");
  EXPECT_EXIT((InstallOver(SIGSEGV, Before::kDefault), Deeper(0)), testing::KilledBySignal(SIGSEGV),
              said + Mark("last words", SIGSEGV) + "$");
  EXPECT_EXIT((InstallOver(SIGABRT, Before::kDefault), std::abort()), testing::KilledBySignal(SIGABRT),
              said + Mark("last words", SIGABRT) + "$");
  EXPECT_EXIT((InstallOver(SIGABRT, Before::kDefault), std::terminate()), testing::KilledBySignal(SIGABRT),
              said + "terminate called without an active exception\n" + Mark("last words", SIGABRT) + "$");
}

// While a frame is written, every ending signal waits, and the stop, the
// continuing and the resize with them; a crash never does.
TEST(TerminalSignals, TheEndingSignalsWaitWhileAFrameIsWritten) {
  sigset_t held;
  {
    ts::HandledSignalsBlocked blocked;
    sigprocmask(SIG_BLOCK, nullptr, &held);
  }
  std::vector<int> waiting = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,  SIGALRM, SIGVTALRM,
                              SIGPROF, SIGXCPU, SIGIO,  SIGPWR,  SIGSTKFLT, SIGTSTP, SIGCONT, SIGWINCH};
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) waiting.push_back(signal);
  for (const int signal : waiting) EXPECT_EQ(sigismember(&held, signal), 1) << signal;
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS}) {
    EXPECT_EQ(sigismember(&held, signal), 0) << signal;
  }
  sigset_t after;
  sigprocmask(SIG_BLOCK, nullptr, &after);
  EXPECT_EQ(sigismember(&after, SIGTERM), 0);  // and only while it is written
}

}  // namespace
}  // namespace kesp
