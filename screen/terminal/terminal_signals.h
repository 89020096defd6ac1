#pragma once
// The process-wide part of running in a terminal. Ctrl-C, SIGTERM and SIGHUP
// end the run at once: their handler puts back the terminal's saved mode,
// writes a fixed reset sequence and exits. Ctrl-Z does the same and stops;
// on continuing, the program's mode comes back and the main loop is woken to
// redraw. A resize only wakes the main loop, through a self-pipe.
#include <termios.h>

#include <string_view>

namespace kesp::terminal_signals {

enum Event : int { kResized = 1, kContinued = 2 };

// Installs the handlers (and a terminate handler that restores the terminal
// too). `original` is the mode to put back on the terminal `ttyFd`; the
// reset sequence goes to `outFd`. Returns the wake pipe's end to poll.
int Install(int ttyFd, int outFd, const termios& original);
// Puts the previous handlers back and closes the pipe.
void Remove();

// The mode that continuing after Ctrl-Z sets again.
void SetProgramMode(const termios& mode);
// The bytes that show the cursor, set normal attributes and leave the
// alternate screen (longer ones are cut).
void SetResetSequence(std::string_view bytes);

// The events since the last call; empties the wake pipe.
int TakeEvents();

// Writes the reset sequence and puts back the saved mode; safe in a signal handler.
void RestoreNow();

}  // namespace kesp::terminal_signals
