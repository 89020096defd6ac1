#pragma once
#include <string_view>

namespace kesp {

// Runs the package in the terminal of standard input and output, starting
// with `first`; returns the process's exit status.
int RunInTerminal(std::string_view executable, std::string_view first);

}  // namespace kesp
