#pragma once
// The process-wide part of running in a terminal. Every signal whose default
// action ends the process ends the run with the terminal restored:
// - an ending signal (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, the
//   real-time signals, ...): its handler puts back the terminal's saved mode,
//   writes a fixed reset sequence, says the last words and exits with
//   128 + the signal;
// - a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS): the
//   same, then the disposition that was there before is put back and the
//   signal raised again, so that the process dies by it (a core dump stays
//   possible) or a sanitizer's handler still reports it.
// Ctrl-Z restores the terminal too and stops, leaving the modes it undid
// undone until the main loop puts them back; on continuing, the program's
// terminal settings come back and the main loop is woken to do that and
// redraw. A continue that no stop of ours came before only wakes it to redraw. A resize only wakes
// the main loop, through a self-pipe. SIGPIPE and SIGXFSZ are ignored: a
// write to a reader that has gone, or past the file-size limit, is an error
// return (EPIPE, EFBIG) for the writer to report.
#include <signal.h>
#include <termios.h>

#include <string_view>

namespace kesp::terminal_signals {

enum Event : int { kResized = 1, kContinued = 2 };

// Holds the ending signals and the other handled ones back for the life of
// the object, so that none lands inside an escape sequence being written or
// a change of the state. (The crashes are not held: a fault while they are
// blocked would kill the process before the terminal is restored.)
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
// The bytes that undo every mode the program has set on the terminal and end
// its screen (longer ones are cut); call with the handled signals held back.
void SetResetSequence(std::string_view bytes);

// Whether a stop has written the reset sequence and nothing has put the modes
// back since; Take also forgets it. Call with the handled signals held back.
bool UndoneByStop();
bool TakeUndoneByStop();

// The events since the last call; empties the wake pipe.
int TakeEvents();

// Writes the reset sequence and puts back the saved mode; safe in a signal handler.
void RestoreNow();

// What the process says as it ends by a signal. Called with the signal's
// number by the handler of an ending signal or a crash (std::terminate's
// abort among them: SIGABRT), after the terminal is restored and before the
// process exits or the crash is raised again; at most once in the life of
// the process, and only while the handlers are installed. It runs inside a
// signal handler, perhaps on the small signal stack, with every other
// handled signal held back: it may make async-signal-safe calls only
// (write(2), open(2), close(2), ...) and must return. Null says nothing; it
// can be set at any time, before the terminal is opened or while it is.
using LastWords = void (*)(int signal);
void SetLastWords(LastWords lastWords);

}  // namespace kesp::terminal_signals
