#pragma once
// The process-wide part of running in a terminal. Ctrl-C, SIGQUIT, SIGTERM
// and SIGHUP end the run at once: their handler puts back the terminal's
// saved mode, writes a fixed reset sequence and exits with 128 + the signal.
// Ctrl-Z does the same and stops; on continuing, the program's mode comes
// back and the main loop is woken to redraw. A resize only wakes the main
// loop, through a self-pipe. SIGPIPE is ignored.
#include <signal.h>
#include <termios.h>

#include <string_view>

namespace kesp::terminal_signals {

enum Event : int { kResized = 1, kContinued = 2 };

// Holds the handled signals back for the life of the object, so that none
// lands inside an escape sequence being written or a change of the state.
class HandledSignalsBlocked {
 public:
  HandledSignalsBlocked();
  ~HandledSignalsBlocked();
  HandledSignalsBlocked(const HandledSignalsBlocked&) = delete;
  HandledSignalsBlocked& operator=(const HandledSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

// Installs the handlers (and a terminate handler that restores the terminal
// too). `original` is the mode to put back on the terminal `ttyFd`; the
// reset sequence goes to `outFd`. Returns the wake pipe's end to poll.
int Install(int ttyFd, int outFd, const termios& original);
// Puts the previous handlers back and closes the pipe.
void Remove();

// The mode that continuing after Ctrl-Z sets again.
void SetProgramMode(const termios& mode);
// The bytes that end the program's screen (longer ones are cut).
void SetResetSequence(std::string_view bytes);

// The events since the last call; empties the wake pipe.
int TakeEvents();

// Writes the reset sequence and puts back the saved mode; safe in a signal handler.
void RestoreNow();

}  // namespace kesp::terminal_signals
