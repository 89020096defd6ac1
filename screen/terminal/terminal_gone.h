#pragma once
#include "screen/backend.h"

namespace kesp {

// The terminal went away under a running program (hang-up, end of input, a
// write that fails); the caller of the run loop ends the run quietly.
struct TerminalGone : DisplayGone {
  TerminalGone() : DisplayGone("the terminal has gone away") {}
};

}  // namespace kesp
