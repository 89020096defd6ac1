#pragma once
// Printer output appended to a file, or sent to a character device such as a
// printer port.
#include <chrono>
#include <memory>
#include <string>

#include "common/descriptor_printer.h"

namespace kesp {

class FileDestination final : public PrinterDestination {
 public:
  explicit FileDestination(std::string path) : path_(std::move(path)) {}
  int Open() override;
  int WriteFailureNumber(int errnoValue) const override;

 private:
  std::string path_;
  bool isDevice_ = false;
};

// The printer for a file or device path; a device has `timeout` to take a line.
std::unique_ptr<Printer> FilePrinter(std::string path, std::chrono::milliseconds timeout = kPrinterTimeout);

}  // namespace kesp
