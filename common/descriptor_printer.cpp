#include "common/descriptor_printer.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/run_time_error.h"

namespace kesp {
namespace {

// A write that reports a closed pipe as EPIPE instead of letting SIGPIPE end
// the program: the signal is held back for the write and a SIGPIPE that the
// write itself raised is taken off again.
ssize_t WriteWithoutSigpipe(int fd, const std::string& bytes) {
  sigset_t sigpipe, previous, pending;
  sigemptyset(&sigpipe);
  sigaddset(&sigpipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &sigpipe, &previous);
  sigpending(&pending);
  const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  const int writeError = errno;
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

int PrinterDestination::WriteFailureNumber(int) const { return error_number::kDeviceFault; }

DescriptorPrinter::DescriptorPrinter(std::unique_ptr<PrinterDestination> destination,
                                     std::chrono::milliseconds timeout)
    : destination_(std::move(destination)), timeout_(timeout) {}

DescriptorPrinter::~DescriptorPrinter() { Close(); }

void DescriptorPrinter::PrintLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  Send(line);
}

// A form feed is a line of its own, so it is ended like every line.
void DescriptorPrinter::FormFeed() { Send("\f\r\n"); }

void DescriptorPrinter::Send(const std::string& bytes) {
  if (bytes != interrupted_) unsent_ += bytes;  // a new operation, not the retry of the failed one
  interrupted_ = bytes;
  if (fd_ < 0) fd_ = destination_->Open();
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  while (!unsent_.empty()) {
    const ssize_t written = WriteWithoutSigpipe(fd_, unsent_);
    if (written >= 0) {
      unsent_.erase(0, static_cast<std::size_t>(written));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!WaitUntilWritable(deadline)) {
        throw RunTimeError(error_number::kDeviceTimeout, "printer does not take output");
      }
    } else if (errno != EINTR) {
      const int writeError = errno;
      Close();  // the next operation opens or starts the destination afresh
      throw RunTimeError(destination_->WriteFailureNumber(writeError),
                         std::string("printer write failed: ") + std::strerror(writeError));
    }
  }
  interrupted_.clear();
}

bool DescriptorPrinter::WaitUntilWritable(std::chrono::steady_clock::time_point deadline) const {
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  for (;;) {
    const auto left = duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd writable{fd_, POLLOUT, 0};
    const int ready = ::poll(&writable, 1, static_cast<int>(left));
    if (ready > 0) return true;  // writable, or an error that the next write reports
    if (ready < 0 && errno != EINTR) return false;
  }
}

void DescriptorPrinter::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  destination_->Closed();
}

}  // namespace kesp
