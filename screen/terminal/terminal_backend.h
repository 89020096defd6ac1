#pragma once
// The real terminal: the console shown through our own frame writer with the
// capabilities of the terminal's terminfo entry, and keys read raw from
// standard input and turned into PC key values by our own decoder.
#include "screen/backend.h"

namespace kesp {

// The terminal of standard input and output, made ready for the console, or
// none with a one-line reason why not when there is no usable terminal.
// Destroying it restores the terminal (so does every signal that ends the
// process, and std::terminate: screen/terminal/terminal_signals.h); a
// terminal that goes away under a running program is reported by
// TerminalGone (screen/terminal/terminal_gone.h). One can be open at a time.
OpenedDisplay OpenTerminal();

}  // namespace kesp
