#pragma once
#include <string_view>

namespace kesp {

// Runs the package in the terminal of standard input and output, starting
// with `first`; returns the process's exit status. What is said on standard
// error names `command`.
int RunInTerminal(std::string_view command, std::string_view first);

}  // namespace kesp
