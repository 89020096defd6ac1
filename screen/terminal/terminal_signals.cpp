#include "screen/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <system_error>

namespace kesp::terminal_signals {
namespace {

constexpr int kEndSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
// SIGPIPE is ignored: a write to a reader that has gone is an error return.
constexpr int kHandled[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH, SIGPIPE};
constexpr int kHandledCount = sizeof kHandled / sizeof kHandled[0];

// Read by the handlers; written only while the handled signals are blocked.
struct State {
  int ttyFd = -1;
  int outFd = -1;
  termios original{};
  termios program{};
  bool programSet = false;
  char reset[256] = {};
  std::size_t resetLength = 0;
  int wakeRead = -1;
  int wakeWrite = -1;
  std::atomic<int> events{0};
  struct sigaction previous[kHandledCount] = {};
  std::terminate_handler previousTerminate = nullptr;
};
State state;

void Notify(int event) {
  state.events.fetch_or(event);
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(state.wakeWrite, &byte, 1);  // a full pipe has woken already
}

void Resume() {
  if (state.programSet) tcsetattr(state.ttyFd, TCSADRAIN, &state.program);
  Notify(kContinued);
}

void OnEnd(int signal) {
  RestoreNow();
  _exit(128 + signal);
}

void OnStop(int) {
  const int savedErrno = errno;
  RestoreNow();
  struct sigaction stop = {};
  stop.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &stop, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until continued (at once where stopping is refused)
  stop.sa_handler = OnStop;
  sigaction(SIGTSTP, &stop, nullptr);
  Resume();
  errno = savedErrno;
}

void OnContinue(int) {
  const int savedErrno = errno;
  Resume();
  errno = savedErrno;
}

void OnResize(int) {
  const int savedErrno = errno;
  Notify(kResized);
  errno = savedErrno;
}

void OnTerminate() {
  RestoreNow();
  if (state.previousTerminate) state.previousTerminate();
  std::abort();
}

void (*HandlerOf(int signal))(int) {
  switch (signal) {
    case SIGTSTP:
      return OnStop;
    case SIGCONT:
      return OnContinue;
    case SIGWINCH:
      return OnResize;
    case SIGPIPE:
      return SIG_IGN;
    default:
      return OnEnd;
  }
}

}  // namespace

HandledSignalsBlocked::HandledSignalsBlocked() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kHandled) sigaddset(&set, signal);
  sigprocmask(SIG_BLOCK, &set, &previous_);
}

HandledSignalsBlocked::~HandledSignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

int Install(int ttyFd, int outFd, const termios& original) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot make the wake pipe");
  }
  HandledSignalsBlocked blocked;
  state.ttyFd = ttyFd;
  state.outFd = outFd;
  state.original = original;
  state.programSet = false;
  state.resetLength = 0;
  state.wakeRead = pipeEnds[0];
  state.wakeWrite = pipeEnds[1];
  state.events = 0;
  for (int i = 0; i < kHandledCount; ++i) {
    struct sigaction action = {};
    action.sa_handler = HandlerOf(kHandled[i]);
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndSignals) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    sigaction(kHandled[i], &action, &state.previous[i]);
  }
  state.previousTerminate = std::set_terminate(OnTerminate);
  return state.wakeRead;
}

void Remove() {
  HandledSignalsBlocked blocked;
  std::set_terminate(state.previousTerminate);
  for (int i = 0; i < kHandledCount; ++i) sigaction(kHandled[i], &state.previous[i], nullptr);
  close(state.wakeRead);
  close(state.wakeWrite);
  state.wakeRead = state.wakeWrite = state.ttyFd = state.outFd = -1;
  state.resetLength = 0;
}

void SetProgramMode(const termios& mode) {
  HandledSignalsBlocked blocked;
  state.program = mode;
  state.programSet = true;
}

void SetResetSequence(std::string_view bytes) {
  HandledSignalsBlocked blocked;
  state.resetLength = std::min(bytes.size(), sizeof state.reset);
  std::copy_n(bytes.begin(), state.resetLength, state.reset);
}

int TakeEvents() {
  char drain[64];
  while (read(state.wakeRead, drain, sizeof drain) > 0) {
  }
  return state.events.exchange(0);
}

void RestoreNow() {
  if (state.ttyFd < 0) return;
  for (std::size_t done = 0; done < state.resetLength;) {
    const ssize_t written = write(state.outFd, state.reset + done, state.resetLength - done);
    if (written <= 0 && errno != EINTR) break;
    if (written > 0) done += static_cast<std::size_t>(written);
  }
  tcsetattr(state.ttyFd, TCSADRAIN, &state.original);
}

}  // namespace kesp::terminal_signals
