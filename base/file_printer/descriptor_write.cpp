/*
 * Sends bytes to a descriptor until all are taken, a write fails, the time-out passes or the
 * caller's stop ends it. WriteWithin tries a write first and polls only when the descriptor is
 * full. The count of bytes taken is right for early endings too, so a caller can go on from there.
 * The descriptor must be non-blocking, since a blocking write would hold up both the time-out and
 * stop.
 */
#include "base/file_printer/descriptor_write.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kesp {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds kStopCheckInterval{10};

// SIGPIPE is held back for the write, and one that the write itself raised
// is taken off again.
ssize_t WriteWithoutSigpipe(int fd, std::string_view bytes) {
  sigset_t sigpipe, previous, pending;
  sigemptyset(&sigpipe);
  sigaddset(&sigpipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &sigpipe, &previous);
  sigpending(&pending);
  // A SIGPIPE that was pending before this write is not its own and has to stay pending.
  const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  // Kept because the signal calls below can change errno, which the caller examines.
  const int writeError = errno;
  // The signal has to go while it is still blocked; restoring the mask first would deliver it.
  if (written < 0 && writeError == EPIPE && !alreadyPending) {
    const timespec noWait{0, 0};
    while (sigtimedwait(&sigpipe, nullptr, &noWait) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = writeError;
  return written;
}

}  // namespace

WriteOutcome WriteWithin(int fd, std::string_view bytes, milliseconds timeout, const std::function<bool()>& stop) {
  WriteOutcome outcome;
  auto deadline = steady_clock::now() + timeout;
  while (outcome.written < bytes.size()) {
    const ssize_t written = WriteWithoutSigpipe(fd, bytes.substr(outcome.written));
    if (written >= 0) {
      outcome.written += static_cast<std::size_t>(written);
      deadline = steady_clock::now() + timeout;  // taking output is answering
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      outcome.error = errno;
      return outcome;
    }
    for (bool writable = false; !writable;) {
      if (stop && stop()) {
        outcome.stopped = true;
        return outcome;
      }
      // Rounded down to whole milliseconds, so less than one left counts as timed out.
      const auto left = std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now());
      if (left.count() <= 0) {
        outcome.timedOut = true;
        return outcome;
      }
      pollfd descriptor{fd, POLLOUT, 0};
      // With stop given and 35 ms left, this waits at most 10 ms before stop is asked again;
      // without it, the full 35.
      const int ready = ::poll(&descriptor, 1, static_cast<int>((stop ? std::min(left, kStopCheckInterval) : left).count()));
      if (ready < 0 && errno != EINTR) {
        outcome.error = errno;
        return outcome;
      }
      writable = ready > 0;  // writable, or an error that the next write reports
    }
  }
  return outcome;
}

}  // namespace kesp
