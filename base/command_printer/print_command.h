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

// How a job went: printed (errorNumber 0), or why not, with the last of what
// the command wrote on its standard error.
struct PrintCommandOutcome {
  int errorNumber = 0;  // 0, or the device timeout (24) or fault (25) it is
  std::string reason;   // "could not start: ...", "ended with status 1", "took 512 of 6700 bytes", ...
  std::string standardError;
};

// Starts the command in a process group of its own with the job on its
// standard input (its output goes to /dev/null, so that it cannot draw over
// the screen; its standard error is kept, the last few KB of it), closes the
// input and waits for the command to end. The job is printed when the
// command has read all of it and ended with status 0. One that makes no
// progress (reads nothing more, does not end) for `timeout` is a device
// timeout; one that cannot start, ends with another status or by a signal,
// or leaves part of the job unread is a device fault. However the job goes,
// the command and everything it started are ended (SIGTERM, then SIGKILL, to
// the group, and to every descendant where this process has adopted them:
// see EndEveryDescendant) and reaped; a signal that ends the run (Ctrl-C, a
// hang-up) is held back until they are gone.
PrintCommandOutcome RunPrintCommand(const std::vector<std::string>& words, std::string_view job,
                                    std::chrono::milliseconds timeout);

}  // namespace kesp
