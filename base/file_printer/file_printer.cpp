#include "base/file_printer/file_printer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/file_printer/descriptor_write.h"
#include "base/file_printer/line_bytes.h"
#include "base/file_printer/unprinted_file.h"
#include "base/run_time_error.h"

namespace kesp {

FilePrinter::FilePrinter(std::string path, PrinterPath kind, std::chrono::milliseconds timeout)
    : path_(std::move(path)), kind_(kind), timeout_(timeout) {}

FilePrinter::~FilePrinter() { Close(); }

void FilePrinter::PrintLine(std::string_view text) { Send(LineBytes(text)); }

void FilePrinter::FormFeed() { Send(std::string(kFormFeedLine)); }

void FilePrinter::EndJob() { Flush(); }

PrinterEndReport FilePrinter::FinishRun() {
  PrinterEndReport report = LastDelivery([this] { Flush(); }, unsent_);
  unsent_.clear();
  Close();
  return report;
}

void FilePrinter::Send(const std::string& operation) {
  if (operation != interrupted_) unsent_ += operation;  // a new operation, not the retry of the failed one
  interrupted_ = operation;
  Flush();
  interrupted_.clear();
}

void FilePrinter::Flush() {
  if (unsent_.empty()) return;
  if (fd_ < 0) {
    const OpenedPrinterFile opened = OpenPrinterFile(path_, kind_, timeout_);
    fd_ = opened.fd;
    isDevice_ = opened.isDevice;
  }
  const WriteOutcome outcome = WriteWithin(fd_, unsent_, timeout_);
  unsent_.erase(0, outcome.written);
  if (outcome.timedOut) throw RunTimeError(error_number::kDeviceTimeout, "printer " + path_ + " does not take output");
  if (outcome.error != 0) {
    Close();  // the next operation opens the destination afresh
    // A printer port reports paper out as "no space".
    const int number = isDevice_ && outcome.error == ENOSPC ? error_number::kOutOfPaper : error_number::kDeviceFault;
    throw RunTimeError(number, "printer write to " + path_ + " failed: " + std::strerror(outcome.error));
  }
}

void FilePrinter::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace kesp
