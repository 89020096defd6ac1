#pragma once
// The real terminal: the console shown through ncursesw, and keys read raw
// from standard input and turned into PC key values by our own decoder.
#include <memory>
#include <stdexcept>
#include <string>

#include "screen/backend.h"

namespace kesp {

// The terminal went away under a running program (hang-up, end of input);
// the caller of the run loop ends the run quietly.
struct TerminalGone : std::runtime_error {
  TerminalGone() : std::runtime_error("the terminal has gone away") {}
};

// The terminal of standard input and output, made ready for the console, or
// null with a one-line reason in `whyNot` when there is no usable terminal.
// Destroying it restores the terminal (so do Ctrl-C, SIGTERM, SIGHUP and
// std::terminate). One can be open at a time.
std::unique_ptr<TerminalBackend> OpenTerminal(std::string& whyNot);

}  // namespace kesp
