#include "base/file_printer/file_printer.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/file_printer/descriptor_write.h"
#include "base/file_printer/unprinted_file.h"

namespace kesp {
namespace {

constexpr std::chrono::milliseconds kReadCheckInterval{10};

// The bytes written into a pipe that its reader has not read yet.
int Unread(int fd) {
  int bytes = 0;
  return ::ioctl(fd, FIONREAD, &bytes) == 0 ? bytes : 0;
}

}  // namespace

FilePrinter::FilePrinter(std::string path, PrinterPath kind, std::chrono::milliseconds timeout)
    : OwingPrinter(FilePrinterNames(path)), path_(std::move(path)), kind_(kind), timeout_(timeout) {}

FilePrinter::~FilePrinter() { Close(); }

PrinterEndReport FilePrinter::FinishRun() {
  PrinterEndReport report = LastDelivery(*this, owed_);
  Close();
  return report;
}

void FilePrinter::Deliver(const PrintJob& job, JobPosition from) {
  if (progress_.at != from) progress_ = {from};
  for (; progress_.at < job.End(); progress_ = {progress_.at.Next()}) {
    const std::string bytes = job.Bytes(progress_.at);
    if (progress_.written < bytes.size()) Write(std::string_view(bytes).substr(progress_.written));
    if (opened_ == OpenedPrinterFile::Kind::Fifo && progress_.at == job.FormFeed()) AwaitReader();
    Took(progress_.at.Next());
  }
}

// Writes `bytes`, opening the destination first where it is not open.
void FilePrinter::Write(std::string_view bytes) {
  if (fd_ < 0) {
    const OpenedPrinterFile opened = OpenPrinterFile(path_, kind_, timeout_);
    fd_ = opened.fd;
    opened_ = opened.kind;
    if (kind_ == PrinterPath::Fresh) kind_ = PrinterPath::Default;  // opened again after a fault, it keeps what it has
  }
  const WriteOutcome outcome = WriteWithin(fd_, bytes, timeout_);
  progress_.written += outcome.written;
  if (outcome.timedOut) throw DestinationFault(error_number::kDeviceTimeout, "took no output for " + Milliseconds(timeout_));
  if (outcome.error == EPIPE) ReaderLeft();
  if (outcome.error != 0) {
    Close();  // the next operation opens the destination afresh
    // A printer port reports paper out as "no space".
    const bool paperOut = opened_ == OpenedPrinterFile::Kind::Device && outcome.error == ENOSPC;
    throw DestinationFault(paperOut ? error_number::kOutOfPaper : error_number::kDeviceFault,
                           std::strerror(outcome.error));
  }
}

// Waits until the FIFO's reader has read everything written, however slowly,
// as long as it goes on reading.
void FilePrinter::AwaitReader() {
  auto deadline = std::chrono::steady_clock::now() + timeout_;
  for (int unread = Unread(fd_); unread > 0;) {
    pollfd pipe{fd_, 0, 0};  // a pipe's writing end reports only an error: no reader left
    ::poll(&pipe, 1, static_cast<int>(kReadCheckInterval.count()));
    const int left = Unread(fd_);
    if (left > 0 && (pipe.revents & POLLERR) != 0) ReaderLeft();
    if (left < unread) deadline = std::chrono::steady_clock::now() + timeout_;
    unread = left;
    if (unread > 0 && std::chrono::steady_clock::now() > deadline)
      throw DestinationFault(error_number::kDeviceTimeout, "its reader read nothing for " + Milliseconds(timeout_));
  }
}

// What the reader had not read is lost with it: the job is given again from
// its start, to the next reader.
void FilePrinter::ReaderLeft() {
  const JobPosition at = progress_.at;
  progress_ = {};
  Close();
  throw Failure(DestinationFault(error_number::kDeviceFault, "its reader left before the end of a report"), at, kJobStart);
}

void FilePrinter::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace kesp
