/*
 * Repeats partial writes until the bytes are out; EINTR only means another try.
 */
#include "screen/terminal/terminal_write.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "screen/terminal/terminal_signals.h"

namespace kesp {

bool WriteToTerminal(int fd, std::string_view bytes) {
  const terminal_signals::HandledSignalsBlocked blocked;
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno == EAGAIN) {
      // A full non-blocking terminal gives EAGAIN; poll's own result is not needed, as the next
      // write reports any error.
      pollfd out = {fd, POLLOUT, 0};
      poll(&out, 1, -1);
    } else if (written == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace kesp
