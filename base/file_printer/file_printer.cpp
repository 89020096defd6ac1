#include "base/file_printer/file_printer.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/file_printer/descriptor_write.h"
#include "base/file_printer/unprinted_file.h"
#include "base/line_bytes.h"
#include "base/run_time_error.h"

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
    : OwingPrinter("to " + PrinterPlace(path)), path_(std::move(path)), kind_(kind), timeout_(timeout) {}

FilePrinter::~FilePrinter() { Close(); }

void FilePrinter::PrintLine(std::string_view text) { Send(LineBytes(text)); }

void FilePrinter::FormFeed() { Send(std::string(kFormFeedLine)); }

void FilePrinter::EndJob() { Deliver(); }

PrinterEndReport FilePrinter::FinishRun() {
  PrinterEndReport report = LastDelivery([this] { Deliver(); }, owed_);
  Close();
  return report;
}

void FilePrinter::Send(const std::string& operation) {
  if (operation != interrupted_) owed_.Hand(operation);  // a new operation, not the retry of the failed one
  interrupted_ = operation;
  Deliver();
  interrupted_.clear();
}

// Writes what is held; a FIFO's job is taken once its reader has read it all.
void FilePrinter::Deliver() {
  const std::string_view held = owed_.Held();
  if (held.empty()) return;
  if (fd_ < 0) {
    const OpenedPrinterFile opened = OpenPrinterFile(path_, kind_, timeout_);
    fd_ = opened.fd;
    opened_ = opened.kind;
    if (kind_ == PrinterPath::Fresh) kind_ = PrinterPath::Default;  // opened again after a fault, it keeps what it has
  }
  const WriteOutcome outcome = WriteWithin(fd_, held.substr(written_), timeout_);
  written_ += outcome.written;
  if (outcome.timedOut) throw RunTimeError(error_number::kDeviceTimeout, "printer " + path_ + " does not take output");
  if (outcome.error == EPIPE) ReaderLeft();
  if (outcome.error != 0) {
    Close();  // the next operation opens the destination afresh
    // A printer port reports paper out as "no space".
    const bool paperOut = opened_ == OpenedPrinterFile::Kind::Device && outcome.error == ENOSPC;
    throw RunTimeError(paperOut ? error_number::kOutOfPaper : error_number::kDeviceFault,
                       "printer write to " + path_ + " failed: " + std::strerror(outcome.error));
  }
  if (opened_ == OpenedPrinterFile::Kind::Fifo && held.ends_with(kFormFeedLine)) AwaitReader();
  owed_.TakeHanded();
  written_ = 0;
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
      throw RunTimeError(error_number::kDeviceTimeout, "the reader of printer FIFO " + path_ + " does not read");
  }
}

// What the reader had not read is lost with it: the job is given again from
// its first line, to the next reader.
void FilePrinter::ReaderLeft() {
  owed_.LoseJob();
  written_ = 0;
  Close();
  throw RunTimeError(error_number::kDeviceFault, "the reader of printer " + path_ + " left before the end of the job");
}

void FilePrinter::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace kesp
