/*
 * Sorts signal numbers into two sets that do not overlap; a signal in neither, such as SIGCHLD,
 * gives false from both.
 */
#include "screen/ending_signals.h"

#include <signal.h>

namespace kesp {

bool EndsTheRun(int signal) {
  // The real-time limits need not be compile-time constants, so they cannot be case labels.
  if (signal >= SIGRTMIN && signal <= SIGRTMAX) return true;
  switch (signal) {
    case SIGHUP: case SIGINT: case SIGQUIT: case SIGTERM: case SIGUSR1: case SIGUSR2: case SIGALRM:
    case SIGVTALRM: case SIGPROF: case SIGXCPU: case SIGIO: case SIGPWR: case SIGSTKFLT:
      return true;
    default:
      return false;
  }
}

bool IsACrash(int signal) {
  switch (signal) {
    case SIGSEGV: case SIGBUS: case SIGFPE: case SIGILL: case SIGABRT: case SIGTRAP: case SIGSYS:
      return true;
    default:
      return false;
  }
}

}  // namespace kesp
