#pragma once
// A printer that writes to a file descriptor: the destination (a file, a
// device, a command's pipe) opens the descriptor on the first print operation
// and again after a failure; this class sends each operation's bytes in full.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "common/printer.h"

namespace kesp {

// How long a destination may take to accept output (or a command to finish)
// before the user is told that the printer does not answer.
inline constexpr std::chrono::milliseconds kPrinterTimeout{5000};

class PrinterDestination {
 public:
  virtual ~PrinterDestination() = default;
  // A descriptor open for non-blocking writes; throws RunTimeError when the
  // destination cannot be reached.
  virtual int Open() = 0;
  // Called once the descriptor that Open returned has been closed.
  virtual void Closed() {}
  // The error number for a write that failed with errnoValue.
  virtual int WriteFailureNumber(int errnoValue) const;
};

class DescriptorPrinter final : public Printer {
 public:
  DescriptorPrinter(std::unique_ptr<PrinterDestination> destination, std::chrono::milliseconds timeout);
  ~DescriptorPrinter() override;
  DescriptorPrinter(const DescriptorPrinter&) = delete;
  DescriptorPrinter& operator=(const DescriptorPrinter&) = delete;

  // Nothing is sent: a file or spooler has no width to set, and lines go out
  // as they are, never wrapped.
  void SetWidth(int) override {}
  void PrintLine(std::string_view text) override;
  void FormFeed() override;

 private:
  void Send(const std::string& bytes);
  bool WaitUntilWritable(std::chrono::steady_clock::time_point deadline) const;
  void Close();

  std::unique_ptr<PrinterDestination> destination_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
  // The operation that failed part-way, and what of it is still owed: its
  // retry sends only the rest, so no line is printed twice or left half.
  std::string interrupted_;
  std::string unsent_;
};

}  // namespace kesp
