#pragma once
// The printer for a file, a device or a FIFO: each line is appended as it is
// printed.
#include <chrono>
#include <string>
#include <string_view>

#include "base/file_printer/printer_file.h"
#include "base/printer.h"

namespace kesp {

// How long a printer may take to take output (a FIFO to get a reader, a
// command to take its job and end) before the user is told that it does not answer.
inline constexpr std::chrono::milliseconds kPrinterTimeout{5000};

// Where printing goes when no printer is named: a file of the current directory.
inline constexpr const char* kDefaultPrinterFile = "PRINTOUT.TXT";

class FilePrinter final : public Printer {
 public:
  // Nothing is opened before the first print operation; `timeout` bounds the
  // wait for a FIFO's reader and for a device or FIFO to take a line.
  FilePrinter(std::string path, PrinterPath kind, std::chrono::milliseconds timeout);
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  // Nothing is sent: a file has no width to set, and lines go out as they
  // are, never wrapped.
  void SetWidth(int) override {}
  void PrintLine(std::string_view text) override;
  void FormFeed() override;
  void EndJob() override;
  PrinterEndReport FinishRun() override;

 private:
  void Send(const std::string& operation);
  void Flush();
  void Close();

  std::string path_;
  PrinterPath kind_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
  bool isDevice_ = false;
  // The operation that failed part-way, and what of it is still owed: its
  // retry sends only the rest, so no line is printed twice or left half.
  std::string interrupted_;
  std::string unsent_;
};

}  // namespace kesp
