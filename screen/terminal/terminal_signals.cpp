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
#include <utility>

#include "screen/ending_signals.h"

namespace kesp::terminal_signals {
namespace {

// What the terminal does with a signal.
enum class Role { kDefault, kEnd, kCrash, kStop, kContinue, kResize, kIgnore };

// The signals whose default action ends the process: a crash where the
// program's own fault or an abort raised it, else an ending signal (the
// real-time ones among them). SIGKILL and SIGSTOP cannot be caught, the C
// library keeps the two below SIGRTMIN to itself, and the rest (SIGCHLD,
// SIGURG, SIGTTIN, SIGTTOU) keep their defaults.
Role RoleOf(int signal) {
  if (EndsTheRun(signal)) return Role::kEnd;
  if (IsACrash(signal)) return Role::kCrash;
  switch (signal) {
    case SIGTSTP:
      return Role::kStop;
    case SIGCONT:
      return Role::kContinue;
    case SIGWINCH:
      return Role::kResize;
    case SIGPIPE: case SIGXFSZ:
      return Role::kIgnore;
    default:
      return Role::kDefault;
  }
}

// Everything handled but the crashes: held back while a frame is written,
// and while a handler runs, so that none cuts into another.
const sigset_t& HeldSignals() {
  static const sigset_t held = [] {
    sigset_t made;
    sigemptyset(&made);
    for (int signal = 1; signal < NSIG; ++signal) {
      const Role role = RoleOf(signal);
      if (role != Role::kDefault && role != Role::kCrash) sigaddset(&made, signal);
    }
    return made;
  }();
  return held;
}

// A stack for the handlers where the process has none, so that a crash by
// stack overflow still restores the terminal.
alignas(16) char alternateStack[64 * 1024];

// Read by the handlers; written only while the handled signals are blocked.
struct State {
  int ttyFd = -1;
  int outFd = -1;
  termios original{};
  termios program{};
  bool programSet = false;
  char reset[2048] = {};  // the palette given back colour by colour is the longest part
  std::size_t resetLength = 0;
  bool undoneByStop = false;  // the reset was written by a stop, nothing put back since
  int wakeRead = -1;
  int wakeWrite = -1;
  std::atomic<int> events{0};
  struct sigaction previous[NSIG] = {};
  bool ownStack = false;
  std::terminate_handler previousTerminate = nullptr;
};
State state;

// Apart from the state: the package may set them before the terminal is opened.
std::atomic<LastWords> lastWords{nullptr};
static_assert(std::atomic<LastWords>::is_always_lock_free, "read inside a signal handler");

// The end of the process restores the terminal and says the last words
// once: a crash that follows (the terminate handler's abort, a fault in the
// last words) leaves what was said meanwhile on the screen.
std::atomic<bool> restoredForTheEnd{false};
std::atomic<bool> lastWordsSaid{false};

void RestoreForTheEnd() {
  if (!restoredForTheEnd.exchange(true)) RestoreNow();
}

void EndOnce(int signal) {
  RestoreForTheEnd();
  if (lastWordsSaid.exchange(true)) return;
  if (const LastWords say = lastWords.load()) say(signal);
}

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
  EndOnce(signal);
  _exit(128 + signal);
}

// The crash is raised again once the handler returns, to the disposition
// that was there before (one that ignored it dies all the same: the program
// cannot go on with its terminal given back).
void OnCrash(int signal) {
  EndOnce(signal);
  struct sigaction previous = state.previous[signal];
  if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) previous.sa_handler = SIG_DFL;
  sigaction(signal, &previous, nullptr);
  raise(signal);  // blocked in its own handler: delivered as the handler returns
}

void OnStop(int) {
  const int savedErrno = errno;
  RestoreNow();
  // Nothing is set on the terminal now: a second stop or an ending undoes nothing more.
  state.resetLength = 0;
  state.undoneByStop = true;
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
  RestoreForTheEnd();
  if (state.previousTerminate) state.previousTerminate();
  std::abort();
}

void (*HandlerOf(Role role))(int) {
  switch (role) {
    case Role::kEnd:
      return OnEnd;
    case Role::kCrash:
      return OnCrash;
    case Role::kStop:
      return OnStop;
    case Role::kContinue:
      return OnContinue;
    case Role::kResize:
      return OnResize;
    case Role::kIgnore:
      return SIG_IGN;
    case Role::kDefault:
      break;
  }
  return SIG_DFL;
}

// Gives the handlers the alternate stack unless the process has one (a sanitizer's).
void InstallAlternateStack() {
  stack_t current{};
  sigaltstack(nullptr, &current);
  state.ownStack = (current.ss_flags & SS_DISABLE) != 0;
  if (!state.ownStack) return;
  stack_t own{};
  own.ss_sp = alternateStack;
  own.ss_size = sizeof alternateStack;
  sigaltstack(&own, nullptr);
}

void RemoveAlternateStack() {
  if (!state.ownStack) return;
  stack_t none{};
  none.ss_flags = SS_DISABLE;
  sigaltstack(&none, nullptr);
  state.ownStack = false;
}

}  // namespace

HandledSignalsBlocked::HandledSignalsBlocked() { sigprocmask(SIG_BLOCK, &HeldSignals(), &previous_); }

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
  state.undoneByStop = false;
  state.wakeRead = pipeEnds[0];
  state.wakeWrite = pipeEnds[1];
  state.events = 0;
  InstallAlternateStack();
  for (int signal = 1; signal < NSIG; ++signal) {
    const Role role = RoleOf(signal);
    if (role == Role::kDefault) continue;
    struct sigaction action = {};
    action.sa_handler = HandlerOf(role);
    action.sa_mask = HeldSignals();
    action.sa_flags = SA_RESTART | SA_ONSTACK;
    sigaction(signal, &action, &state.previous[signal]);
  }
  state.previousTerminate = std::set_terminate(OnTerminate);
  return state.wakeRead;
}

void Remove() {
  HandledSignalsBlocked blocked;
  std::set_terminate(state.previousTerminate);
  for (int signal = 1; signal < NSIG; ++signal) {
    if (RoleOf(signal) != Role::kDefault) sigaction(signal, &state.previous[signal], nullptr);
  }
  RemoveAlternateStack();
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

bool UndoneByStop() { return state.undoneByStop; }

bool TakeUndoneByStop() { return std::exchange(state.undoneByStop, false); }

void SetLastWords(LastWords say) { lastWords.store(say); }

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
