#pragma once
// Nothing a printer command starts outlives its job: this process becomes
// the subreaper of what it starts, so that a process that leaves the
// command's process group and session (setsid, a daemon's double fork) is
// still its descendant, found in /proc/*/task/*/children, and ended.
#include <chrono>

namespace kesp {

// How long a descendant has to end after SIGTERM before SIGKILL.
inline constexpr std::chrono::milliseconds kDescendantGrace{1000};

// From now on this process is the subreaper of every process it starts, and
// EndEveryDescendant ends them. For the package's own process, whose only
// children are its printer commands; never for a process that starts
// others (a test's), whose children it would end too.
void AdoptEveryDescendant();

// Every descendant still living gets SIGTERM (and SIGCONT, so that a stopped
// one takes it), then SIGKILL once kDescendantGrace has passed, and every
// child is reaped; returns when none is left, or when SIGKILL has not ended
// them within another grace (a process stuck in the kernel). Does nothing
// before AdoptEveryDescendant. Async-signal-safe: open, read, close, kill,
// waitpid, poll and clock_gettime only, nothing allocated.
void EndEveryDescendant() noexcept;

}  // namespace kesp
