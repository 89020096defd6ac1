#pragma once
// One print job given to a command started for it, for example a spooler.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kesp {

// The command's program and arguments: split on blanks, with no shell,
// quoting or expansion.
std::vector<std::string> CommandWords(std::string_view command);

// Starts the command with the job on its standard input (its output goes to
// /dev/null, so that it cannot draw over the screen), closes the input and
// waits for the command to end. The job is printed when the command has read
// all of it and ended with status 0. One that takes nothing, or does not
// end, within `timeout` is ended (SIGTERM, then SIGKILL): a device timeout
// (24). One that cannot start, ends with another status or by a signal, or
// leaves part of the job unread: a device fault (25). The command is never
// left running or unreaped; a signal that ends the run (Ctrl-C, a hang-up)
// is held back until the command is gone.
void RunPrintCommand(const std::vector<std::string>& words, std::string_view job, std::chrono::milliseconds timeout);

}  // namespace kesp
